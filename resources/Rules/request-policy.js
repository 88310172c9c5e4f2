// Text and time policy of the assignment rules: how names are compared, how a
// deliverable is found in a request, how alike two names are, and the demand,
// revival and round rules. Pure functions over plain JSON values.

var CorvanePolicy = (function () {
    "use strict";

    var data = CorvanePolicyData;

    // White space, ASCII punctuation and symbols, Latin-1 punctuation, general
    // punctuation (zero-width characters included), arrows and box drawing, CJK
    // punctuation and brackets, the katakana middle dot, and the CJK compatibility
    // and half/full-width punctuation that compatibility normalisation leaves.
    var SEPARATORS = /[\s!-\/:-@\[-`{-~\u00a1-\u00bf\u00d7\u00f7\u2000-\u206f\u2190-\u21ff\u2500-\u27bf\u3000-\u303f\u30fb\ufe10-\ufe1f\ufe30-\ufe6f\uff01-\uff0f\uff1a-\uff20\uff3b-\uff40\uff5b-\uff65\ufeff]/g;
    var VERSION_TAIL = /v\d+$/;
    var CLAUSE_BREAK = /[\n\r。！？!?；;，,]+/;

    function text(value) {
        return typeof value === "string" ? value : "";
    }

    function trim(value) {
        return text(value).replace(/^[\s\u3000\ufeff]+|[\s\u3000\ufeff]+$/g, "");
    }

    // Catalog names are compared again on every call; these forms are pure
    // functions of the text, so short texts (names, not messages) are kept, up
    // to a bound, for the life of the engine. The answers do not depend on what
    // is kept.
    function remembered(form) {
        var kept = new Map();
        return function (value) {
            var key = text(value);
            if (key.length > 64)
                return form(key);
            var known = kept.get(key);
            if (known !== undefined)
                return known;
            if (kept.size >= 20000)
                kept.clear();
            known = form(key);
            kept.set(key, known);
            return known;
        };
    }

    // Rule: the comparison form of a name is its Unicode compatibility
    // normalisation (NFKC: full-width letters and digits become ASCII), in lower
    // case, with white space and punctuation removed. Two names are the same
    // name when these forms are equal.
    var normalized = remembered(function (value) {
        return value.normalize("NFKC").toLowerCase().replace(SEPARATORS, "");
    });

    // Rule: the match key of a deliverable name is its normalized form without a
    // trailing version mark ("v2") or words that only name the form of the work
    // ("设计稿", "终稿", "物料" …), repeated while one applies. A name that would
    // become empty keeps its normalized form.
    var matchKey = remembered(function (value) {
        var key = normalized(value);
        var changed = true;
        while (changed) {
            changed = false;
            var withoutVersion = key.replace(VERSION_TAIL, "");
            if (withoutVersion && withoutVersion !== key) {
                key = withoutVersion;
                changed = true;
            }
            for (var i = 0; i < data.deliverableSuffixes.length; ++i) {
                var suffix = data.deliverableSuffixes[i];
                if (key.length > suffix.length && key.slice(-suffix.length) === suffix) {
                    key = key.slice(0, -suffix.length);
                    changed = true;
                    break;
                }
            }
        }
        return key;
    });

    var CHINESE_DIGITS = { "零": 0, "〇": 0, "一": 1, "二": 2, "两": 2, "三": 3, "四": 4, "五": 5, "六": 6, "七": 7, "八": 8, "九": 9 };
    var CHINESE_UNITS = { "十": 10, "百": 100, "千": 1000 };
    var CHINESE_NUMBER = /[零〇一二两三四五六七八九十百千]+/g;

    // "双十一" -> "双11", "二零二六" -> "2026": a run of Chinese numerals as digits.
    function chineseNumber(run) {
        var chars = Array.from(run);
        if (!chars.some(function (c) { return c in CHINESE_UNITS; }))
            return chars.map(function (c) { return String(CHINESE_DIGITS[c]); }).join("");
        var total = 0, digit = -1;
        chars.forEach(function (c) {
            if (c in CHINESE_UNITS) {
                total += (digit < 0 ? 1 : digit) * CHINESE_UNITS[c];
                digit = -1;
            } else {
                digit = CHINESE_DIGITS[c];
            }
        });
        return String(total + Math.max(digit, 0));
    }

    // Rule: names are looked for in a request in their search form: the
    // normalized form with Chinese numerals written as digits, so "双11" in chat
    // finds "双十一大促" in the catalog. Both sides go through the same folding.
    var searchForm = remembered(function (value) {
        return normalized(value).replace(CHINESE_NUMBER, chineseNumber);
    });

    // Where key occurs in value (both search forms), as [start, end) spans. A key
    // that begins or ends with a Latin letter or a digit is not found inside a
    // longer word or number: "banner" is not in "banners", "618" not in "1618".
    function sameKind(a, b) {
        return (/[a-z]/.test(a) && /[a-z]/.test(b)) || (/[0-9]/.test(a) && /[0-9]/.test(b));
    }

    function occurrences(value, key) {
        var out = [];
        if (!key)
            return out;
        for (var at = value.indexOf(key); at >= 0; at = value.indexOf(key, at + 1)) {
            if (standsAlone(value, at, at + key.length))
                out.push({ start: at, end: at + key.length });
        }
        return out;
    }

    // Whether value[start, end) is not part of a longer word or number.
    function standsAlone(value, start, end) {
        if (start > 0 && sameKind(value.charAt(start - 1), value.charAt(start)))
            return false;
        return !(end < value.length && sameKind(value.charAt(end), value.charAt(end - 1)));
    }

    // Rule: a request asks to change existing work when it carries a revision
    // word ("改", "换", "调整" …).
    function asksForRevision(value) {
        var t = text(value);
        return data.revisionWords.some(function (w) { return t.indexOf(w) >= 0; });
    }

    function clauses(value) {
        return text(value).split(CLAUSE_BREAK).map(trim).filter(function (c) { return c.length > 0; });
    }

    // Rule: a request is conditional when it carries a conditional phrase
    // ("如果", "可能", "要不要" …); it names a deliverable but is no real demand yet.
    function isConditional(value) {
        var t = text(value);
        return data.conditionalWords.some(function (w) { return t.indexOf(w) >= 0; });
    }

    // Lexicon terms, longest first, each with its entry and its normalized form.
    var lexiconTerms = null;
    function terms() {
        if (lexiconTerms === null) {
            lexiconTerms = [];
            CorvaneLexicon.entries.forEach(function (entry) {
                entry.terms.forEach(function (term) {
                    lexiconTerms.push({ entry: entry, term: term, key: normalized(term) });
                });
            });
            lexiconTerms.sort(function (a, b) { return b.key.length - a.key.length || (a.key < b.key ? -1 : a.key > b.key ? 1 : 0); });
        }
        return lexiconTerms;
    }

    // The lexicon entry a name belongs to, by the longest term it contains.
    function entryOf(name) {
        var n = normalized(name);
        var list = terms();
        for (var i = 0; i < list.length; ++i) {
            if (list[i].key && n.indexOf(list[i].key) >= 0)
                return list[i].entry;
        }
        return null;
    }

    // The qualifier in front of a term: the characters back to the nearest stop
    // word, at most maxQualifierLength of them ("做一张618活动海报" -> "618活动").
    function qualifierBefore(clause, end) {
        var head = clause.slice(0, end);
        var cut = 0;
        data.qualifierStops.forEach(function (stop) {
            var at = head.lastIndexOf(stop);
            if (at >= 0 && at + stop.length > cut)
                cut = at + stop.length;
        });
        var qualifier = trim(head.slice(cut));
        if (qualifier.length > data.maxQualifierLength)
            qualifier = trim(qualifier.slice(-data.maxQualifierLength));
        return qualifier;
    }

    // Rule: the deliverable a request text asks for is the first clause that holds
    // a lexicon term (longest term first); its name is the term with the
    // qualifier in front of it. Returns null when no clause holds a term.
    function findTarget(value) {
        var parts = clauses(value);
        var list = terms();
        for (var c = 0; c < parts.length; ++c) {
            // Work on the compatibility form so full-width "ｂａｎｎｅｒ" is found
            // and slices line up with what was searched.
            var clause = parts[c].normalize("NFKC");
            var lower = clause.toLowerCase();
            for (var i = 0; i < list.length; ++i) {
                var term = list[i].term.toLowerCase();
                var at = findWord(lower, term);
                if (at < 0)
                    continue;
                var rawTerm = clause.slice(at, at + term.length);
                return {
                    entry: list[i].entry,
                    rawTerm: rawTerm,
                    name: trim(qualifierBefore(clause, at) + rawTerm),
                    sourceText: parts[c],
                    conditional: isConditional(parts[c]),
                };
            }
        }
        return null;
    }

    // Where term occurs in value; a Latin term only as a whole word, so "kv"
    // is not found inside another word.
    function findWord(value, term) {
        if (!/^[a-z0-9]+$/.test(term))
            return value.indexOf(term);
        var from = 0;
        for (;;) {
            var at = value.indexOf(term, from);
            if (at < 0)
                return -1;
            var before = at > 0 ? value.charAt(at - 1) : "";
            var after = value.charAt(at + term.length);
            if (!/[a-z]/.test(before) && !/[a-z]/.test(after))
                return at;
            from = at + 1;
        }
    }

    function pairs(key) {
        var out = [];
        if (key.length === 1)
            return [key];
        for (var i = 0; i + 1 < key.length; ++i)
            out.push(key.slice(i, i + 2));
        return out;
    }

    // Character-pair overlap (Dice coefficient) of two match keys, 0..1.
    function overlap(a, b) {
        if (!a || !b)
            return 0;
        if (a === b)
            return 1;
        var pa = pairs(a), pb = pairs(b);
        var rest = pb.slice();
        var common = 0;
        pa.forEach(function (p) {
            var at = rest.indexOf(p);
            if (at >= 0) {
                ++common;
                rest.splice(at, 1);
            }
        });
        return (2 * common) / (pa.length + pb.length);
    }

    // Rule: the score of a catalog name against a recognised name is
    // 0.7 x pair overlap of their match keys + 0.3 when both belong to the same
    // vocabulary entry (the core match), rounded to three places.
    function score(recognised, candidate) {
        var core = false;
        var a = entryOf(recognised), b = entryOf(candidate);
        if (a && b && a.id === b.id)
            core = true;
        var value = 0.7 * overlap(matchKey(recognised), matchKey(candidate)) + (core ? 0.3 : 0);
        return { score: Math.round(value * 1000) / 1000, coreMatch: core };
    }

    // ---- relations ----

    function suppressedAt(catalog, requesterID, materialID) {
        var map = catalog && catalog.suppressedRelations;
        if (!map || typeof map !== "object")
            return null;
        var value = map[requesterID + "|" + materialID];
        return typeof value === "number" ? value : null;
    }

    // Rule: a relation with a deliverable counts as withdrawn when the user
    // unlinked that requester and deliverable at or after the relation's time.
    function isSuppressed(catalog, relation) {
        if (!relation.materialID)
            return false;
        var at = suppressedAt(catalog, relation.requesterID, relation.materialID);
        return at !== null && at >= relation.effectiveAt;
    }

    function laterFirst(a, b) {
        return (b.effectiveAt - a.effectiveAt) || (b.seq - a.seq) || (a.sourceEventID < b.sourceEventID ? -1 : a.sourceEventID > b.sourceEventID ? 1 : 0);
    }

    function earlierFirst(a, b) {
        return -laterFirst(a, b);
    }

    // Relations that can be current: not historical and not withdrawn, latest first.
    function currentRelations(catalog, relations) {
        return (Array.isArray(relations) ? relations : []).filter(function (r) {
            return r && r.historical !== true && !isSuppressed(catalog, r);
        }).slice().sort(laterFirst);
    }

    // ---- demand, revival, rounds ----

    function isFinished(status) {
        var s = trim(status).toLowerCase();
        return s.length > 0 && data.finishedStatuses.indexOf(s) >= 0;
    }

    // Rule: a demand event is accepted when it is a real demand for a named
    // deliverable by a named trigger, and its decision does not withdraw the
    // capture from the deliverable (blocked creation, cleared by the user).
    function acceptedDemand(event) {
        if (!event || typeof event !== "object")
            return false;
        return event.realDemand === true && trim(event.deliverableId) !== "" && trim(event.triggerTaskId) !== ""
            && data.nonDemandDecisions.indexOf(text(event.triggerDecisionStatus)) < 0;
    }

    // Rule: a finished deliverable (status "已完成", "done" …) is reopened by an
    // accepted demand, once per trigger and deliverable. The new status follows
    // the old one's language: "processing" for a host status, "修改中" otherwise.
    function reviveIfCompleted(status, event, history) {
        if (!isFinished(status) || !acceptedDemand(event))
            return null;
        var seen = (Array.isArray(history) ? history : []).some(function (h) {
            return h && h.triggerTaskId === event.triggerTaskId && h.deliverableId === event.deliverableId;
        });
        if (seen)
            return null;
        var ascii = /^[\x00-\x7f]*$/.test(trim(status));
        return {
            deliverableId: event.deliverableId,
            fromStatus: text(status),
            toStatus: ascii ? data.reopenedHostStatus : data.reopenedStatus,
            triggerTaskId: event.triggerTaskId,
            triggerDecisionStatus: text(event.triggerDecisionStatus),
            timestamp: text(event.timestamp),
            reason: "已完成的交付项收到新需求，重新打开",
            projectCompleted: false,
        };
    }

    function isTime(value) {
        return typeof value === "number" && isFinite(value);
    }

    // Rule: a screenshot received within five minutes after the earlier one
    // belongs to the earlier one's round.
    function sameScreenshotRound(earlierAt, laterAt) {
        if (!isTime(earlierAt) || !isTime(laterAt))
            return false;
        var gap = laterAt - earlierAt;
        return gap >= 0 && gap <= data.sameScreenshotWindowMilliseconds;
    }

    // Rule: a deliverable's captures, in capture order, form rounds; a capture
    // opens a new round when the store marked it (forceNewRound: a reopened
    // deliverable or a boundary set by the host) or when it comes more than a
    // working day's gap after the previous capture.
    function rounds(records, materialID) {
        var captures = (Array.isArray(records) ? records : []).filter(function (r) {
            return r && r.assignment && r.assignment.materialID === materialID;
        }).slice().sort(function (a, b) {
            return (a.assignment.capturedAt - b.assignment.capturedAt) || (a.assignment.captureSeq - b.assignment.captureSeq)
                || (a.id < b.id ? -1 : a.id > b.id ? 1 : 0);
        });
        var out = [];
        var current = null;
        captures.forEach(function (record) {
            var at = record.assignment.capturedAt;
            var opens = current === null || record.assignment.forceNewRound === true
                || at - current.lastCaptureAt > data.roundGapMilliseconds;
            if (opens) {
                current = {
                    id: "round:" + record.id,
                    materialID: materialID,
                    index: out.length,
                    firstCaptureAt: at,
                    lastCaptureAt: at,
                    captureIDs: [],
                };
                out.push(current);
            }
            current.lastCaptureAt = at;
            current.captureIDs.push(record.id);
        });
        return out;
    }

    return Object.freeze({
        text: text,
        trim: trim,
        normalized: normalized,
        matchKey: matchKey,
        searchForm: searchForm,
        occurrences: occurrences,
        standsAlone: standsAlone,
        asksForRevision: asksForRevision,
        clauses: clauses,
        isConditional: isConditional,
        entryOf: entryOf,
        findTarget: findTarget,
        score: score,
        isSuppressed: isSuppressed,
        currentRelations: currentRelations,
        earlierFirst: earlierFirst,
        acceptedDemand: acceptedDemand,
        reviveIfCompleted: reviveIfCompleted,
        sameScreenshotRound: sameScreenshotRound,
        rounds: rounds,
    });
})();
