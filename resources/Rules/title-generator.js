// Task titles proposed after a recognition. The text helpers come from
// request-policy.js, which is part of the same script and is looked up when a
// title is made, not when this file loads.

var CorvaneTitles = (function () {
    "use strict";

    var RULE_VERSION = "title-1";

    function shorten(value) {
        var max = CorvanePolicyData.maxTitleLength;
        var chars = Array.from(value);
        return chars.length > max ? chars.slice(0, max).join("") : value;
    }

    // Rule, first that applies:
    //   1. a title the user edited by hand is kept: no title is proposed;
    //   2. the title the recognition read from the request, shortened to 30 characters;
    //   3. the deliverable found through the vocabulary ("618活动海报");
    //   4. the first clause of the brief;
    //   5. nothing.
    // The trace names the rule that applied and what it was made from.
    function generate(input) {
        var policy = CorvanePolicy;
        var context = input.titleContext || {};
        var recognised = policy.trim(input.recognisedTitle);
        var target = input.target;
        var firstClause = policy.clauses(input.detail)[0] || "";
        var status, title;

        if (context.titleEditedManually === true) {
            status = "MANUAL_KEPT";
        } else if (recognised) {
            status = "FROM_RECOGNITION";
            title = shorten(recognised);
        } else if (target && target.name) {
            status = "FROM_LEXICON";
            title = shorten(target.name);
        } else if (firstClause) {
            status = "FROM_BRIEF";
            title = shorten(firstClause);
        } else {
            status = "NO_TITLE";
        }

        var trace = {
            rule: status,
            captureID: typeof context.captureID === "string" ? context.captureID : null,
            recognisedTitle: recognised || null,
            term: target ? target.rawTerm : null,
            standardID: target && target.entry ? target.entry.id : null,
        };
        return {
            title: title,
            status: status,
            ruleVersion: RULE_VERSION,
            auditJSON: JSON.stringify(trace),
        };
    }

    return Object.freeze({
        ruleVersion: RULE_VERSION,
        generate: generate,
    });
})();
