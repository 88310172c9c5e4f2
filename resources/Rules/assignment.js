// AssignmentEngine: the thirteen entries the native process calls. Each takes
// plain JSON values (the catalog, relations, task records and assignments in
// their stored form) and returns a plain JSON value; none keeps state between
// calls. Argument order and answer shapes are fixed by the native side.

var AssignmentEngine = (function () {
    "use strict";

    var data = CorvanePolicyData;
    var policy = CorvanePolicy;
    var text = policy.text;
    var trim = policy.trim;

    // ---- small helpers ----

    function copy(value) {
        return JSON.parse(JSON.stringify(value));
    }

    function list(value) {
        return Array.isArray(value) ? value : [];
    }

    function object(value) {
        return value !== null && typeof value === "object" && !Array.isArray(value) ? value : {};
    }

    function idOrNull(value) {
        return typeof value === "string" && value !== "" ? value : null;
    }

    function hasLock(assignment, lock) {
        return list(assignment.locks).indexOf(lock) >= 0;
    }

    function requireObject(value, what) {
        if (value === null || typeof value !== "object" || Array.isArray(value))
            throw new TypeError(what + " must be an object");
        return value;
    }

    // A read-only index of the catalog.
    function view(catalog) {
        catalog = object(catalog);
        function index(items) {
            var map = new Map();
            list(items).forEach(function (item) {
                if (item && typeof item.id === "string" && !map.has(item.id))
                    map.set(item.id, item);
            });
            return map;
        }
        var projects = index(catalog.projects);
        var materials = index(catalog.materials);
        var requesters = index(catalog.requesters);

        function project(id) { return projects.get(id) || null; }
        function material(id) { return materials.get(id) || null; }
        function openProject(id) {
            var p = project(id);
            return p !== null && p.available === true;
        }
        // Rule: a deliverable can receive captures while it and its project are
        // available and it is not marked complete.
        function openMaterial(m) {
            return m !== null && m.available === true && m.completed !== true && openProject(m.projectID);
        }
        // Deliverables by project, in catalog order: the rules look into one
        // project's deliverables for many projects per call.
        var byProject = new Map();
        list(catalog.materials).forEach(function (m) {
            if (!m || typeof m.projectID !== "string")
                return;
            if (!byProject.has(m.projectID))
                byProject.set(m.projectID, []);
            byProject.get(m.projectID).push(m);
        });
        function openMaterialsOf(projectID) {
            return (byProject.get(projectID) || []).filter(openMaterial);
        }
        // Rule: a request that asks to change existing work may also name a
        // finished deliverable (its demand reopens it); the deliverable and its
        // project must still be available.
        function namableMaterials(projectID, revision) {
            var pool = projectID === null ? list(catalog.materials) : (byProject.get(projectID) || []);
            return pool.filter(function (m) {
                return m && (openMaterial(m) || (revision && m.available === true && openProject(m.projectID)));
            });
        }
        return {
            raw: catalog,
            project: project,
            material: material,
            requester: function (id) { return requesters.get(id) || null; },
            openProject: openProject,
            openMaterial: openMaterial,
            openMaterialsOf: openMaterialsOf,
            namableMaterials: namableMaterials,
            allOpenMaterials: function () {
                return list(catalog.materials).filter(function (m) { return m && openMaterial(m); });
            },
        };
    }

    // ---- names against the catalog ----

    // Rule: a deliverable answers to a match key through its name, its aliases,
    // and the names users confirmed for it in this project.
    function answersTo(material, key, projectID) {
        if (!key)
            return false;
        if (policy.matchKey(material.name) === key)
            return true;
        if (list(material.aliases).some(function (a) { return policy.matchKey(a) === key; }))
            return true;
        return list(material.confirmedAliases).some(function (a) {
            return a && a.aliasNormalized === key && (!a.projectId || a.projectId === projectID);
        });
    }

    function bestScore(recognised, material) {
        var best = policy.score(recognised, material.name);
        list(material.aliases).forEach(function (alias) {
            var s = policy.score(recognised, alias);
            if (s.score > best.score)
                best = s;
        });
        return { id: material.id, score: best.score, coreMatch: best.coreMatch };
    }

    function rankScores(recognised, scope) {
        return scope.map(function (m, position) {
            var s = bestScore(recognised, m);
            s.position = position;
            return s;
        }).sort(function (a, b) {
            return (b.score - a.score) || (a.position - b.position);
        }).map(function (s) {
            return { id: s.id, score: s.score, coreMatch: s.coreMatch };
        });
    }

    function idList(value) {
        return (Array.isArray(value) ? value : [value]).filter(function (id) { return typeof id === "string" && id !== ""; });
    }

    // Deliverables of the requester(s): those their current relations point to.
    function linkedMaterialIDs(current, requesterIDs) {
        var who = idList(requesterIDs);
        var ids = new Set();
        current.forEach(function (r) {
            if (who.indexOf(r.requesterID) >= 0 && r.materialID)
                ids.add(r.materialID);
        });
        return ids;
    }

    // Available projects of the requester(s), latest relation first.
    function requesterProjects(current, requesterIDs, catalogView) {
        var who = idList(requesterIDs);
        var out = [];
        current.forEach(function (r) {
            if (who.indexOf(r.requesterID) >= 0 && catalogView.openProject(r.projectID) && out.indexOf(r.projectID) < 0)
                out.push(r.projectID);
        });
        return out;
    }

    // Catalog deliverables whose whole match key appears in the text; the
    // longest keys win.
    function mentionedMaterials(normalizedText, scope) {
        var best = [];
        var bestLength = 0;
        scope.forEach(function (m) {
            var key = policy.matchKey(m.name);
            if (key.length < 2 || normalizedText.indexOf(key) < 0)
                return;
            if (key.length > bestLength) {
                best = [m];
                bestLength = key.length;
            } else if (key.length === bestLength) {
                best.push(m);
            }
        });
        return best;
    }

    // Search keys of a project: its name and aliases (strong evidence), and its
    // name without a generic ending such as "大促" (weak evidence).
    function projectKeys(p) {
        var strong = [];
        [p.name].concat(list(p.aliases)).forEach(function (name) {
            var key = policy.searchForm(name);
            if (key.length >= 2 && strong.indexOf(key) < 0)
                strong.push(key);
        });
        var weak = [];
        var name = policy.normalized(p.name);
        data.projectNameSuffixes.forEach(function (suffix) {
            if (name.length > suffix.length && name.slice(-suffix.length) === suffix) {
                var core = policy.searchForm(name.slice(0, -suffix.length));
                if (core.length >= 2 && strong.indexOf(core) < 0 && weak.indexOf(core) < 0)
                    weak.push(core);
            }
        });
        return { strong: strong, weak: weak };
    }

    function projectNameKeys(catalogView) {
        var keys = [];
        list(catalogView.raw.projects).forEach(function (p) {
            if (p && p.available === true)
                keys = keys.concat(projectKeys(p).strong);
        });
        return keys;
    }

    // The projects a request names, in its search forms: every span where a
    // project name stands, every project named by a strong name, and the
    // project of the longest strong and of the longest weak name (each only
    // when a single project holds it).
    function namedProjects(catalogView, forms) {
        var spans = forms.map(function () { return []; });
        var strong = { ids: [], length: 0 };
        var weak = { ids: [], length: 0 };
        var strongAll = [];
        function note(best, id, length) {
            if (length > best.length) {
                best.ids = [id];
                best.length = length;
            } else if (length === best.length && best.ids.indexOf(id) < 0) {
                best.ids.push(id);
            }
        }
        list(catalogView.raw.projects).forEach(function (p) {
            if (!p || p.available !== true || typeof p.id !== "string")
                return;
            var keys = projectKeys(p);
            forms.forEach(function (form, i) {
                [[keys.strong, strong], [keys.weak, weak]].forEach(function (kind) {
                    kind[0].forEach(function (key) {
                        policy.occurrences(form, key).forEach(function (span) {
                            spans[i].push(span);
                            note(kind[1], p.id, key.length);
                            if (kind[1] === strong && strongAll.indexOf(p.id) < 0)
                                strongAll.push(p.id);
                        });
                    });
                });
            });
        });
        return {
            spans: spans,
            strongAll: strongAll,
            strong: strong.ids.length === 1 ? strong.ids[0] : null,
            weak: weak.ids.length === 1 ? weak.ids[0] : null,
        };
    }

    // Search keys of a deliverable: its name and aliases, with and without the
    // words that only name the form of the work, and its confirmed names.
    // Kept for the length of one call (the catalog is the call's argument).
    var keyCache = null;
    function materialKeys(m) {
        if (keyCache === null)
            return searchKeysOf(m);
        var keys = keyCache.get(m);
        if (!keys) {
            keys = searchKeysOf(m);
            keyCache.set(m, keys);
        }
        return keys;
    }

    function searchKeysOf(m) {
        var keys = [];
        function add(key) {
            if (key.length >= 2 && keys.indexOf(key) < 0)
                keys.push(key);
        }
        [m.name].concat(list(m.aliases)).forEach(function (name) {
            add(policy.searchForm(name));
            add(policy.searchForm(policy.matchKey(name)));
        });
        list(m.confirmedAliases).forEach(function (a) {
            if (a && typeof a.aliasNormalized === "string" && (!a.projectId || a.projectId === m.projectID))
                add(policy.searchForm(a.aliasNormalized));
        });
        return keys;
    }

    // The names of the deliverables a request may name (its scope, in catalog
    // order): each search key with the deliverables answering to it (and their
    // position), and each half of a key long enough for the misread-name search
    // with the keys it is half of. A request's text is then scanned once
    // against it.
    function nameIndex(scope) {
        var byKey = new Map();
        var byHalf = new Map();
        var lengths = [];
        var halfLengths = [];
        function add(map, key, entry) {
            var entries = map.get(key);
            if (!entries)
                map.set(key, entries = []);
            entries.push(entry);
        }
        function note(numbers, n) {
            if (numbers.indexOf(n) < 0)
                numbers.push(n);
        }
        scope.forEach(function (m, position) {
            materialKeys(m).forEach(function (key) {
                add(byKey, key, { material: m, position: position });
                note(lengths, key.length);
                if (key.length < data.minSlipNameLength)
                    return;
                var half = Math.floor(key.length / 2);
                add(byHalf, key.slice(0, half), { key: key, offset: 0, material: m, position: position });
                add(byHalf, key.slice(half), { key: key, offset: half, material: m, position: position });
                note(halfLengths, half);
                note(halfLengths, key.length - half);
            });
        });
        return { byKey: byKey, byHalf: byHalf, lengths: lengths, halfLengths: halfLengths };
    }

    // Rule: the deliverables a request names in full (name, alias or confirmed
    // name, found whole in its search form) are the strongest evidence; a name
    // that stands only inside a project's name does not count. Names that
    // overlap compete for the same words: the longest wins, equally long ones
    // are all kept (catalog order). Of separate names the first wins (it is what
    // the sentence is about: "产品页的图参考首页banner"), unless the names are
    // listed together ("主图和详情页", "主图、详情页"): then each is a request of
    // its own. A name right after a reference word ("参考…") is not the work
    // asked for. Returns the groups of equally good deliverables, first first.
    function mentionedDeliverables(index, forms, projectSpans) {
        for (var i = 0; i < forms.length; ++i) {
            var form = forms[i];
            var regions = mentionRegions(index, form, projectSpans[i]).filter(function (region) {
                return !data.referenceWords.some(function (word) {
                    return region.start >= word.length && form.slice(region.start - word.length, region.start) === word;
                });
            });
            if (regions.length === 0)
                continue;
            var groups = [regions[0].materials];
            for (var r = 1; r < regions.length; ++r) {
                var between = form.slice(regions[r - 1].end, regions[r].start);
                if (data.listJoiners.indexOf(between) < 0)
                    break;
                groups.push(regions[r].materials);
            }
            return groups;
        }
        return [];
    }

    function mentionRegions(index, form, projectSpans) {
        var found = [];
        for (var start = 0; start < form.length; ++start) {
            index.lengths.forEach(function (length) {
                var end = start + length;
                if (end > form.length)
                    return;
                var entries = index.byKey.get(form.slice(start, end));
                if (!entries || !policy.standsAlone(form, start, end))
                    return;
                var insideProject = projectSpans.some(function (p) {
                    return p.start <= start && end <= p.end && p.end - p.start > length;
                });
                if (insideProject)
                    return;
                entries.forEach(function (e) {
                    found.push({ material: e.material, position: e.position, start: start, end: end });
                });
            });
        }
        found.sort(function (a, b) {
            return (a.start - b.start) || ((b.end - b.start) - (a.end - a.start)) || (a.position - b.position);
        });
        var regions = [];
        found.forEach(function (f) {
            var last = regions[regions.length - 1];
            var length = f.end - f.start;
            if (!last || f.start >= last.end) {
                regions.push({ start: f.start, end: f.end, length: length, found: [f] });
                return;
            }
            last.end = Math.max(last.end, f.end);
            if (length > last.length) {
                last.length = length;
                last.found = [f];
            } else if (length === last.length) {
                last.found.push(f);
            }
        });
        return regions.map(function (region) {
            var materials = [];
            region.found.sort(function (a, b) { return a.position - b.position; }).forEach(function (f) {
                if (materials.indexOf(f.material) < 0)
                    materials.push(f.material);
            });
            return { start: region.start, end: region.end, materials: materials };
        });
    }

    // Rule: a recognition slip in a catalog name ("直播间背影" for "直播间背景"):
    // a name of at least four characters standing in the request with exactly
    // one character different. Such names are only ever suggested. The longest
    // wins, equally long ones are all kept (catalog order). With one character
    // different, one half of the name stands exactly: the halves are looked up,
    // then the differences around them counted.
    // Returns the deliverables and the text as it stands in the request.
    function nearlyMentionedDeliverables(index, forms) {
        var slips = [];
        forms.forEach(function (form) {
            for (var start = 0; start < form.length; ++start) {
                index.halfLengths.forEach(function (length) {
                    if (start + length > form.length)
                        return;
                    (index.byHalf.get(form.slice(start, start + length)) || []).forEach(function (e) {
                        var at = start - e.offset;
                        if (at < 0 || at + e.key.length > form.length)
                            return;
                        var differences = 0;
                        for (var k = 0; k < e.key.length && differences < 2; ++k) {
                            if (form.charCodeAt(at + k) !== e.key.charCodeAt(k))
                                ++differences;
                        }
                        if (differences === 1)
                            slips.push({ material: e.material, position: e.position, length: e.key.length, text: form.slice(at, at + e.key.length) });
                    });
                });
            }
        });
        var bestLength = 0;
        slips.forEach(function (s) { bestLength = Math.max(bestLength, s.length); });
        var best = slips.filter(function (s) { return s.length === bestLength; }).sort(function (a, b) { return a.position - b.position; });
        var materials = [];
        best.forEach(function (s) {
            if (materials.indexOf(s.material) < 0)
                materials.push(s.material);
        });
        return { materials: materials, text: best.length > 0 ? best[0].text : "" };
    }

    // ---- recognition ----

    // The requests of a recognition: the messages of the requester (or of
    // everyone when no requester is known), each with its title and text. The
    // requester is the one the recognition names, else the catalog requester the
    // store resolved, else the first sender with a name.
    function readRequests(recognition, knownRequester) {
        var results = list(recognition.sender_results).filter(function (r) {
            return r !== null && typeof r === "object" && (trim(r.detail) || trim(r.title));
        });
        var requesterName = trim(recognition.requester) || trim(knownRequester);
        if (!requesterName) {
            var named = results.filter(function (r) { return trim(r.requester); })[0];
            requesterName = named ? trim(named.requester) : "";
        }
        var own = results;
        if (requesterName) {
            var key = policy.normalized(requesterName);
            var mine = results.filter(function (r) { return policy.normalized(r.requester) === key; });
            if (mine.length > 0)
                own = mine;
        }
        var requests = own.map(function (r) {
            return { title: trim(r.title), detail: trim(r.detail) };
        });
        if (requests.length === 0) {
            var lines = list(recognition.messages).filter(function (m) { return typeof m === "string"; });
            var detail = trim(lines.join("\n"));
            if (detail || trim(recognition.title))
                requests.push({ title: trim(recognition.title), detail: detail });
        }
        return { requests: requests, requesterName: requesterName };
    }

    // Rule: the requesters a capture comes from are the one the store resolved
    // and the catalog requesters bearing the recognised requester's name; the
    // relations of each count.
    function requestersOf(assignment, catalogView, recognisedName) {
        var ids = idList(idOrNull(assignment.requesterID));
        var key = policy.normalized(recognisedName);
        if (key) {
            list(catalogView.raw.requesters).forEach(function (r) {
                if (r && typeof r.id === "string" && policy.normalized(r.displayName) === key && ids.indexOf(r.id) < 0)
                    ids.push(r.id);
            });
        }
        return ids;
    }

    // A project name in front of a term belongs to the project, not to the
    // deliverable: "春季活动海报" asks for a 海报 in 春季活动.
    function withoutProjectName(name, projectNames) {
        var chars = Array.from(name);
        for (var i = chars.length - 1; i > 0; --i) {
            if (projectNames.indexOf(policy.searchForm(chars.slice(0, i).join(""))) < 0)
                continue;
            var rest = trim(chars.slice(i).join("")).replace(/^的/, "");
            if (policy.normalized(rest))
                return rest;
        }
        return name;
    }

    function targetOf(request, explicitName, projectNames) {
        var name = trim(explicitName);
        var target;
        if (name) {
            var found = policy.findTarget(name);
            target = {
                entry: policy.entryOf(name),
                rawTerm: found ? found.rawTerm : name,
                name: name,
                sourceText: request.detail || name,
                conditional: policy.isConditional(request.detail),
            };
        } else {
            // The request text says more than its title; the title is the fallback.
            target = policy.findTarget(request.detail) || policy.findTarget(request.title);
        }
        if (target)
            target.name = withoutProjectName(target.name, projectNames);
        return target;
    }

    // A project that no text can change: the user's lock, or the project the
    // recognition itself names.
    function fixedProject(ctx) {
        var a = ctx.assignment;
        if (hasLock(a, "project") || hasLock(a, "material"))
            return { id: idOrNull(a.projectID), scope: "locked" };
        var named = trim(ctx.recognition.project);
        if (named) {
            var key = policy.normalized(named);
            var hits = list(ctx.catalog.raw.projects).filter(function (p) {
                return p && p.available === true && (policy.normalized(p.name) === key
                    || list(p.aliases).some(function (x) { return policy.normalized(x) === key; }));
            });
            if (hits.length === 1)
                return { id: hits[0].id, scope: "recognised-project" };
        }
        return null;
    }

    // Rule, for a request that names no catalog deliverable, first that applies:
    // a fixed project (above); a project named in the request, else in the
    // screenshot; among the requester's projects (latest first) the first
    // holding a deliverable of exactly the recognised name; the requester's
    // latest project; a project named by its short form ("双11"); the one
    // project of the catalog holding such a deliverable; the capture's own
    // project while it is available; none.
    function decideProject(ctx, target, named) {
        var fixed = fixedProject(ctx);
        if (fixed)
            return fixed;
        if (named.strong)
            return { id: named.strong, scope: "named-project" };
        if (ctx.screenshotProject)
            return ctx.screenshotProject;

        var targetKey = target ? policy.matchKey(target.name) : "";
        var projects = ctx.requesterProjects;
        for (var i = 0; i < projects.length && targetKey; ++i) {
            var projectID = projects[i];
            if (ctx.catalog.openMaterialsOf(projectID).some(function (m) { return answersTo(m, targetKey, projectID); }))
                return { id: projectID, scope: "requester-project" };
        }
        if (projects.length > 0)
            return { id: projects[0], scope: "requester-recent" };
        if (named.weak)
            return { id: named.weak, scope: "named-project" };

        var owners = [];
        ctx.catalog.allOpenMaterials().forEach(function (m) {
            if (targetKey && answersTo(m, targetKey, m.projectID) && owners.indexOf(m.projectID) < 0)
                owners.push(m.projectID);
        });
        if (owners.length === 1)
            return { id: owners[0], scope: "catalog" };

        var a = ctx.assignment;
        if (a.projectID && ctx.catalog.openProject(a.projectID))
            return { id: a.projectID, scope: "capture" };
        return { id: null, scope: "none" };
    }

    function newAudit(ctx, project, scopeSize, targetID, conditional) {
        return {
            requesterId: ctx.requesterID || undefined,
            projectId: project.id || undefined,
            candidateStatus: "none",
            scopeSize: scopeSize,
            topCandidates: [],
            recentScope: project.scope,
            decisionStatus: "NO_CANDIDATE",
            reason: "未识别到交付项，请选择所属物料",
            targetID: targetID,
            ruleVersion: data.ruleVersion,
            vocabularyVersion: CorvaneLexicon.version,
            actionable: false,
            conditional: conditional,
        };
    }

    function choose(audit, material, how) {
        audit.decisionStatus = "EXACT";
        audit.chosenDeliverableId = material.id;
        audit.reason = how + "「" + material.name + "」";
        audit.needsReview = false;
    }

    function suggest(audit, scores, why) {
        audit.decisionStatus = "APPROX_SUGGEST_PENDING";
        audit.suggestions = scores;
        audit.reason = why;
        audit.needsReview = true;
    }

    function fullScores(materials) {
        return materials.slice(0, data.maxSuggestions).map(function (m) {
            return { id: m.id, score: 1, coreMatch: true };
        });
    }

    // Rule: of several deliverables named equally well, the one the requester
    // works on; else, unless the project is settled, the first of the
    // requester's projects (latest first), of a project named by its short form
    // and of the capture's own project that holds any of them, taking its one
    // deliverable or suggesting its several; else all are suggested.
    function pickMentioned(ctx, hits, project, named) {
        if (hits.length === 1)
            return { chosen: hits[0], scope: "catalog-name" };
        var own = hits.filter(function (m) { return ctx.linked.has(m.id); });
        if (own.length === 1)
            return { chosen: own[0], scope: "requester-material" };
        if (own.length > 1)
            hits = own;
        if (!project) {
            var order = ctx.requesterProjects.map(function (id) { return { id: id, scope: "requester-project" }; });
            if (named.weak)
                order.push({ id: named.weak, scope: "named-project" });
            var captureProject = idOrNull(ctx.assignment.projectID);
            if (captureProject && ctx.catalog.openProject(captureProject))
                order.push({ id: captureProject, scope: "capture" });
            for (var i = 0; i < order.length; ++i) {
                var within = hits.filter(function (m) { return m.projectID === order[i].id; });
                if (within.length === 1)
                    return { chosen: within[0], scope: order[i].scope };
                if (within.length > 1)
                    return { suggested: within, projectID: order[i].id, scope: order[i].scope };
            }
        }
        var projects = [];
        hits.forEach(function (m) {
            if (projects.indexOf(m.projectID) < 0)
                projects.push(m.projectID);
        });
        return { suggested: hits, projectID: projects.length === 1 ? projects[0] : null, scope: "catalog-name" };
    }

    // The decision for a request that names catalog deliverables; a nearly
    // named one is suggested, never chosen.
    function decideMentioned(ctx, request, target, hits, project, named, targetID, slip) {
        var nearly = typeof slip === "string" && slip !== "";
        var pick = pickMentioned(ctx, hits, project, named);
        if (nearly && pick.chosen) {
            pick.suggested = [pick.chosen];
            pick.projectID = pick.chosen.projectID;
            pick.chosen = null;
        }
        var lead = pick.chosen || pick.suggested[0];
        // The title names the chosen deliverable as the catalog spells it when
        // the vocabulary term found is part of that name ("主视觉海报", not "主视觉").
        if (target && pick.chosen && policy.searchForm(pick.chosen.name).indexOf(policy.searchForm(target.rawTerm)) >= 0) {
            target = copy(target);
            target.name = pick.chosen.name;
        }
        var decided = project || { id: pick.chosen ? pick.chosen.projectID : pick.projectID, scope: pick.scope };
        var scope = decided.id ? ctx.catalog.openMaterialsOf(decided.id) : [];
        var audit = newAudit(ctx, decided, scope.length, targetID, policy.isConditional(request.detail));
        audit.candidateStatus = "catalog";
        audit.candidateRaw = lead.name;
        audit.candidateNormalized = policy.matchKey(lead.name);
        audit.sourceText = request.detail || undefined;
        if (target) {
            audit.rawTerm = target.rawTerm;
            if (target.entry) {
                audit.standardID = target.entry.id;
                audit.standardName = target.entry.name;
            }
        }
        audit.topCandidates = rankScores(lead.name, scope).slice(0, 5);
        if (pick.chosen && pick.chosen.completed === true)
            choose(audit, pick.chosen, "需求要修改已完成的交付项");
        else if (pick.chosen)
            choose(audit, pick.chosen, "需求文字提到交付项");
        else if (nearly) {
            // The text as read becomes the candidate, so that confirming it
            // teaches the catalog this reading.
            audit.candidateRaw = slip;
            audit.candidateNormalized = policy.matchKey(slip);
            suggest(audit, pick.suggested.slice(0, data.maxSuggestions).map(function (m) { return bestScore(slip, m); }),
                    "识别到「" + slip + "」，与「" + lead.name + "」相近，请确认");
        }
        else
            suggest(audit, fullScores(pick.suggested), "需求提到的交付项有多个同名，请确认");
        return { project: decided, target: target, audit: audit, named: true };
    }

    // The deliverable decision for a request that names no catalog deliverable,
    // within the decided project: an audit record (the store's
    // DeliverableMatchAudit).
    function decideMaterial(ctx, request, target, project, targetID) {
        var projectID = project.id;
        var scope = projectID ? ctx.catalog.openMaterialsOf(projectID) : [];
        var audit = newAudit(ctx, project, scope.length, targetID,
                             target ? target.conditional === true : policy.isConditional(request.detail));
        if (!target)
            return audit;

        var key = policy.matchKey(target.name);
        audit.candidateRaw = target.name;
        audit.candidateNormalized = key;
        audit.candidateStatus = target.entry ? "vocabulary" : "recognised";
        audit.rawTerm = target.rawTerm;
        audit.sourceText = target.sourceText;
        if (target.entry) {
            audit.standardID = target.entry.id;
            audit.standardName = target.entry.name;
        }
        audit.topCandidates = rankScores(target.name, scope).slice(0, 5);

        // Rule: an exact match (name, alias or confirmed name) decides alone; of
        // several, the one the requester already works on; otherwise the user
        // chooses among them.
        var exact = scope.filter(function (m) { return answersTo(m, key, projectID); });
        if (exact.length > 1) {
            var own = exact.filter(function (m) { return ctx.linked.has(m.id); });
            if (own.length === 1)
                exact = own;
        }
        if (exact.length === 1) {
            choose(audit, exact[0], "交付项名称一致");
            return audit;
        }
        if (exact.length > 1) {
            suggest(audit, fullScores(exact), "项目内有多个同名交付项，请确认");
            return audit;
        }

        // Rule: a close name (score at least 0.55) is only suggested; when one
        // leads the next by 0.15 it is the only suggestion. The exception: of the
        // close names of the same vocabulary term, exactly one is a deliverable
        // the requester works on; that one is meant ("banner" from the person
        // who works on "首页Banner").
        var close = audit.topCandidates.filter(function (s) { return s.score >= data.closeScore; });
        var ownClose = close.filter(function (s) { return s.coreMatch && ctx.linked.has(s.id); });
        if (ownClose.length === 1) {
            choose(audit, ctx.catalog.material(ownClose[0].id), "需求人负责的同类交付项");
            return audit;
        }
        if (close.length > 0) {
            var clear = close.length === 1 || close[0].score - close[1].score >= data.clearLead;
            var picks = clear ? [close[0]] : close.slice(0, data.maxSuggestions);
            var first = ctx.catalog.material(picks[0].id);
            suggest(audit, picks, "识别到「" + target.name + "」，与「" + first.name + "」相近，请确认");
            return audit;
        }

        // Rule: with nothing alike, a vocabulary deliverable of a usable name is
        // created automatically in the decided project; anything else is blocked
        // and waits for the user.
        var usable = policy.normalized(target.name) !== ""
            && Array.from(target.name).length <= data.maxDeliverableNameLength;
        audit.creationName = target.name;
        audit.needsReview = true;
        if (!usable) {
            audit.decisionStatus = "NEW_DELIVERABLE_BLOCKED";
            audit.reason = "交付项名称无法识别，请明确选择";
        } else if (!target.entry) {
            audit.decisionStatus = "NEW_DELIVERABLE_BLOCKED";
            audit.reason = "「" + target.name + "」不在交付项词库中，请选择或手动新建";
        } else if (!projectID) {
            audit.actionable = true;
            audit.decisionStatus = "NEW_DELIVERABLE_BLOCKED";
            audit.reason = "未确定所属项目，无法新建「" + target.name + "」";
        } else {
            audit.actionable = true;
            audit.decisionStatus = "NEW_DELIVERABLE_AUTO";
            audit.reason = "按词库新建交付项「" + target.name + "」";
        }
        return audit;
    }

    function searchForms(request, explicitName) {
        return [explicitName, request.title, request.detail].map(policy.searchForm).filter(function (f) { return f !== ""; });
    }

    // One request's decision: its project, its vocabulary target (for titles)
    // and its deliverable audit. Catalog names come first; a vocabulary term
    // only helps where the request names none; a catalog name with one
    // character misread is offered where neither helps.
    function decideRequest(ctx, request, explicitName, targetID) {
        var forms = searchForms(request, explicitName);
        var named = namedProjects(ctx.catalog, forms);
        var project = fixedProject(ctx)
            || (named.strong ? { id: named.strong, scope: "named-project" } : null)
            || ctx.screenshotProject;
        var revision = policy.asksForRevision(request.title + "\n" + request.detail);
        var scope = project ? (project.id ? ctx.catalog.namableMaterials(project.id, revision) : [])
            : ctx.catalog.namableMaterials(null, revision);
        var target = targetOf(request, explicitName, ctx.projectNames);
        var scopeKey = (project ? String(project.id) : "*") + (revision ? "|revision" : "");
        if (!ctx.names.has(scopeKey))
            ctx.names.set(scopeKey, nameIndex(scope));
        var names = ctx.names.get(scopeKey);
        var groups = mentionedDeliverables(names, forms, named.spans);
        if (groups.length > 0) {
            return groups.map(function (hits, k) {
                return decideMentioned(ctx, request, k === 0 ? target : null, hits, project, named, targetID + (k === 0 ? "" : "." + k));
            });
        }
        if (!target) {
            var nearly = nearlyMentionedDeliverables(names, forms);
            if (nearly.materials.length > 0)
                return [decideMentioned(ctx, request, null, nearly.materials, project, named, targetID, nearly.text)];
        }
        project = project || decideProject(ctx, target, named);
        return [{ project: project, target: target, audit: decideMaterial(ctx, request, target, project, targetID), named: target !== null }];
    }

    function contentReview(request, conditional) {
        var reasons = [];
        if (!request.detail)
            reasons.push("未识别到需求内容");
        if (conditional)
            reasons.push("需求带有条件，请确认是否执行");
        return reasons;
    }

    var SOURCE_OF_DECISION = {
        EXACT: "EXACT",
        APPROX_SUGGEST_PENDING: "APPROX_SUGGEST_PENDING",
        NEW_DELIVERABLE_AUTO: "NEW_DELIVERABLE_AUTO",
        NEW_DELIVERABLE_BLOCKED: "NEW_DELIVERABLE_BLOCKED",
        MULTI_AUTO_SPLIT: "MULTI_AUTO_SPLIT",
        NO_CANDIDATE: "unassigned",
    };

    function decisionKey(audit) {
        return audit.chosenDeliverableId ? "item:" + audit.chosenDeliverableId : "name:" + (audit.candidateNormalized || "");
    }

    // Rule: the proposed assignment keeps the store's requester and everything
    // the user locked; it takes project, deliverable, source and reason from the
    // decision. A request is a real demand when it names a deliverable and is
    // not conditional.
    function proposeAssignment(assignment, project, audit, realDemand) {
        var proposal = copy(assignment);
        proposal.realDemand = realDemand;
        if (hasLock(assignment, "material"))
            return proposal;
        if (project.id)
            proposal.projectID = project.id;
        else if (!hasLock(assignment, "project"))
            delete proposal.projectID;
        if (audit.chosenDeliverableId) {
            proposal.materialID = audit.chosenDeliverableId;
        } else {
            delete proposal.materialID;
        }
        proposal.source = SOURCE_OF_DECISION[audit.decisionStatus] || "unassigned";
        proposal.reason = audit.reason;
        proposal.matchAudit = audit;
        return proposal;
    }

    function processOCR(recognition, assignment, catalog, relations, titleContext) {
        keyCache = new Map();
        try {
            return decideRecognition(recognition, assignment, catalog, relations, titleContext);
        } finally {
            keyCache = null;
        }
    }

    function decideRecognition(recognition, assignment, catalog, relations, titleContext) {
        recognition = object(recognition);
        assignment = requireObject(assignment, "processOCR: the assignment");
        titleContext = object(titleContext);
        var catalogView = view(catalog);
        var known = catalogView.requester(idOrNull(assignment.requesterID));
        var read = readRequests(recognition, known ? known.displayName : "");
        var requests = read.requests.length > 0 ? read.requests : [{ title: "", detail: "" }];
        var current = policy.currentRelations(catalog, relations);
        var requesterIDs = requestersOf(assignment, catalogView, read.requesterName);
        var ctx = {
            recognition: recognition,
            assignment: assignment,
            catalog: catalogView,
            requesterID: requesterIDs[0] || null,
            linked: linkedMaterialIDs(current, requesterIDs),
            requesterProjects: requesterProjects(current, requesterIDs, catalogView),
            projectNames: projectNameKeys(catalogView),
            names: new Map(), // name indexes by scope
            screenshotProject: null,
        };
        var explicitNames = requests.map(function (r, i) { return i === 0 ? trim(recognition.deliverable) : ""; });
        // The one project named anywhere in the screenshot holds for its
        // messages that name none.
        var allForms = [];
        requests.forEach(function (r, i) { allForms = allForms.concat(searchForms(r, explicitNames[i])); });
        var screenshotNamed = namedProjects(catalogView, allForms).strongAll;
        if (screenshotNamed.length === 1)
            ctx.screenshotProject = { id: screenshotNamed[0], scope: "named-project" };
        var captureID = text(titleContext.captureID) || "request";

        // One decision per request, or per deliverable of a request that lists several.
        var decisions = [];
        requests.forEach(function (r, i) {
            decideRequest(ctx, r, explicitNames[i], captureID + "#" + i).forEach(function (d) {
                d.request = r;
                decisions.push(d);
            });
        });
        // The request the capture stands for: the first that names a deliverable.
        var primary = Math.max(0, decisions.findIndex(function (d) { return d.named; }));
        var first = decisions[primary].request;
        var options = [];
        decisions.forEach(function (d) {
            if (!d.named)
                return;
            var option = d.audit;
            var title = CorvaneTitles.generate({ recognisedTitle: d.request.title, detail: d.request.detail, target: d.target, titleContext: {} });
            var reasons = contentReview(d.request, option.conditional === true);
            option.generatedTitle = title.title;
            option.semanticNeedsReview = reasons.length > 0;
            option.reviewReasons = reasons;
            options.push(option);
        });
        var distinct = new Set(options.map(decisionKey));
        var project = decisions[primary].project;

        var audit, realDemand, detail, review;
        if (distinct.size >= 2 && !hasLock(assignment, "material")) {
            // Rule: a screenshot whose requester asks for several different
            // deliverables is proposed for splitting, one request each.
            detail = trim(requests.map(function (r) { return r.detail; }).join("\n"));
            audit = {
                requesterId: ctx.requesterID || undefined,
                projectId: project.id || undefined,
                candidateStatus: "multiple",
                scopeSize: project.id ? ctx.catalog.openMaterialsOf(project.id).length : 0,
                topCandidates: [],
                recentScope: project.scope,
                decisionStatus: "MULTI_AUTO_SPLIT",
                reason: "截图包含 " + options.length + " 个需求，请确认拆分",
                candidateOptions: options,
                needsReview: true,
                ruleVersion: data.ruleVersion,
                vocabularyVersion: CorvaneLexicon.version,
                actionable: options.some(function (o) { return o.actionable; }),
            };
            realDemand = options.some(function (o) { return !o.conditional; });
            review = [];
        } else {
            audit = decisions[primary].audit;
            detail = first.detail;
            review = contentReview(first, audit.conditional === true);
            audit.semanticNeedsReview = review.length > 0;
            audit.reviewReasons = review;
            realDemand = !!(audit.candidateRaw) && audit.conditional !== true;
        }

        var title = CorvaneTitles.generate({ recognisedTitle: first.title, detail: first.detail, target: decisions[primary].target, titleContext: titleContext });
        return {
            assignment: proposeAssignment(assignment, project, audit, realDemand),
            title: title.title,
            titleAuditJSON: title.auditJSON,
            titleDecisionStatus: title.status,
            titleRuleVersion: title.ruleVersion,
            detail: detail,
            needsReview: review.length > 0,
            reviewReasons: review,
            targetResolved: detail !== "",
            ruleVersion: data.ruleVersion,
            vocabularyVersion: CorvaneLexicon.version,
        };
    }

    // ---- catalog entries ----

    // Rule: a new deliverable name is compared with the project's deliverables
    // by normalized name and aliases. With reuse allowed, the one same-named
    // deliverable within the requester's scope (every deliverable when no
    // requester is given) is reused, several are ambiguous, none means create.
    // Without reuse, any same-named deliverable of the project refuses.
    function creationResolution(request, catalog, relations) {
        request = requireObject(request, "creationResolution: the request");
        var cat = view(catalog);
        var projectID = text(request.projectID);
        if (!cat.openProject(projectID))
            return { kind: "refused", reason: "项目不存在或已停用" };
        var name = trim(request.name);
        var key = policy.normalized(name);
        if (!key)
            return { kind: "refused", reason: "交付项名称无效" };
        var sameNamed = list(cat.raw.materials).filter(function (m) {
            return m && m.projectID === projectID && (policy.normalized(m.name) === key
                || list(m.aliases).some(function (a) { return policy.normalized(a) === key; }));
        });
        if (request.reuseExisting !== true)
            return sameNamed.length > 0 ? { kind: "refused", reason: "项目内已有同名交付项「" + sameNamed[0].name + "」" } : { kind: "create" };

        var requesterID = idOrNull(request.requesterID);
        var inScope = sameNamed;
        if (requesterID) {
            var linked = linkedMaterialIDs(policy.currentRelations(catalog, relations), requesterID);
            inScope = sameNamed.filter(function (m) { return linked.has(m.id); });
        }
        if (inScope.length === 0)
            return { kind: "create" };
        if (inScope.length > 1)
            return { kind: "ambiguous", reason: "交付项存在歧义，请明确选择" };
        if (inScope[0].available !== true)
            return { kind: "refused", reason: "同名交付项「" + inScope[0].name + "」已停用，请先恢复" };
        return { kind: "existing", materialID: inScope[0].id };
    }

    // Rule: a deliverable is valid for a requester link when the catalog holds
    // it under its id and both it and its project are available.
    function valid(material, catalog) {
        material = object(material);
        var cat = view(catalog);
        var stored = cat.material(material.id);
        return stored !== null && stored.available === true && cat.openProject(stored.projectID);
    }

    // Rule: the relations are the catalog's stored relations plus one per task
    // record that names a known requester and project (and its deliverable when
    // the catalog knows it), taking effect at the record's latest relation time
    // (a manual change) or else its capture time, ordered by its relation
    // sequence. Withdrawn links are left out. Oldest first.
    function relations(records, catalog) {
        var cat = view(catalog);
        var out = [];
        list(cat.raw.relations).forEach(function (r) {
            if (r && !policy.isSuppressed(cat.raw, r))
                out.push(copy(r));
        });
        list(records).forEach(function (record) {
            var a = record && record.assignment;
            if (!a || !a.requesterID || !a.projectID || !cat.requester(a.requesterID) || !cat.project(a.projectID))
                return;
            var relation = {
                requesterID: a.requesterID,
                projectID: a.projectID,
                sourceEventID: text(record.id),
                effectiveAt: typeof a.relationAt === "number" ? a.relationAt : a.capturedAt,
                seq: a.relationSeq,
            };
            if (a.materialID && cat.material(a.materialID))
                relation.materialID = a.materialID;
            if (!policy.isSuppressed(cat.raw, relation))
                out.push(relation);
        });
        return out.sort(policy.earlierFirst);
    }

    // Rule: the recent project is that of the latest current relation of the
    // requester (within the given project, when one is given) whose project is
    // available; the recent deliverable the latest such relation's open
    // deliverable in that project.
    function recent(requesterID, catalog, relations, projectID) {
        var cat = view(catalog);
        requesterID = idOrNull(requesterID);
        projectID = idOrNull(projectID);
        if (!requesterID && !projectID)
            return {};
        var current = policy.currentRelations(catalog, relations).filter(function (r) {
            return (!requesterID || r.requesterID === requesterID) && (!projectID || r.projectID === projectID)
                && cat.openProject(r.projectID);
        });
        var answer = {};
        var chosenProject = current.length > 0 ? current[0].projectID : (projectID && cat.openProject(projectID) ? projectID : null);
        if (chosenProject)
            answer.projectID = chosenProject;
        for (var i = 0; i < current.length; ++i) {
            var r = current[i];
            if (r.projectID === chosenProject && r.materialID && cat.openMaterial(cat.material(r.materialID))) {
                answer.materialID = r.materialID;
                break;
            }
        }
        return answer;
    }

    // Rule: the picker lists open deliverables: the capture's own first, then
    // the suggestions of its match, the requester's (latest first), the
    // capture's project's, and then all others in catalog order.
    function candidates(assignment, catalog, relations) {
        assignment = object(assignment);
        var cat = view(catalog);
        var out = [];
        var seen = new Set();
        function add(id) {
            var m = cat.material(id);
            if (m && !seen.has(id) && cat.openMaterial(m)) {
                seen.add(id);
                out.push(copy(m));
            }
        }
        if (assignment.materialID)
            add(assignment.materialID);
        list(object(assignment.matchAudit).suggestions).forEach(function (s) { add(s && s.id); });
        var requesterID = idOrNull(assignment.requesterID);
        if (requesterID) {
            policy.currentRelations(catalog, relations).forEach(function (r) {
                if (r.requesterID === requesterID && r.materialID)
                    add(r.materialID);
            });
        }
        if (assignment.projectID)
            cat.openMaterialsOf(assignment.projectID).forEach(function (m) { add(m.id); });
        cat.allOpenMaterials().forEach(function (m) { add(m.id); });
        return out;
    }

    // Rule: resolving takes the project and deliverable from the requester's
    // recent work, unless the user locked either. A demand text that spells out
    // one deliverable of that project picks it instead. A reliable demand marks
    // the capture a real demand.
    function resolve(assignment, catalog, relations, demand, reliableDemand) {
        assignment = requireObject(assignment, "resolve: the assignment");
        var proposal = copy(assignment);
        if (reliableDemand === true)
            proposal.realDemand = true;
        if (hasLock(assignment, "material") || hasLock(assignment, "project"))
            return proposal;
        var requesterID = idOrNull(assignment.requesterID);
        if (!requesterID)
            return proposal;
        var cat = view(catalog);
        var found = recent(requesterID, catalog, relations, null);
        if (!found.projectID)
            return proposal;
        var materialID = found.materialID;
        var demandText = policy.normalized(demand);
        if (demandText) {
            var mentioned = mentionedMaterials(demandText, cat.openMaterialsOf(found.projectID));
            if (mentioned.length === 1)
                materialID = mentioned[0].id;
        }
        proposal.projectID = found.projectID;
        if (materialID) {
            proposal.materialID = materialID;
            proposal.source = "RECENT_RELATION";
            proposal.reason = "按需求人最近的交付项归属「" + cat.material(materialID).name + "」";
        } else {
            delete proposal.materialID;
            proposal.source = "RECENT_PROJECT";
            proposal.reason = "按需求人最近的项目归属，请选择交付项";
        }
        return proposal;
    }

    return Object.freeze({
        processOCR: processOCR,
        creationResolution: creationResolution,
        reviveIfCompleted: policy.reviveIfCompleted,
        valid: valid,
        relations: relations,
        recent: recent,
        candidates: candidates,
        resolve: resolve,
        rounds: policy.rounds,
        normalized: policy.normalized,
        matchKey: policy.matchKey,
        acceptedDemand: policy.acceptedDemand,
        sameScreenshotRound: policy.sameScreenshotRound,
    });
})();
