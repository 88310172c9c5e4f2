// Fixed data of the assignment rules: versions, word lists and thresholds.
// The five rule files are joined into one script; each defines one global
// namespace object, and AssignmentEngine (assignment.js) is the only entry point
// the native process calls. Everything here is deterministic: no clock, no
// randomness, no host objects.

var CorvanePolicyData = (function () {
    "use strict";

    return Object.freeze({
        ruleVersion: "corvane-rules-1",

        // Suffixes that name the form of a deliverable rather than the deliverable
        // itself ("海报设计稿" and "海报" are the same thing). Longest first, so
        // "设计稿" is taken before "稿".
        deliverableSuffixes: [
            "最终版", "修改稿", "设计稿", "设计图", "效果图",
            "设计", "终稿", "定稿", "初稿", "稿件", "物料", "素材", "文件", "需求", "方案", "新版",
            "稿", "版",
        ],

        // Words that end the qualifier in front of a deliverable term: verbs,
        // measure words and particles ("帮忙做一张618活动海报" -> "618活动海报").
        qualifierStops: [
            "帮忙", "麻烦", "需要", "设计", "出", "做", "画", "弄", "改", "换", "加", "补", "要",
            "一张", "一个", "一套", "一份", "一版", "几张", "两张", "三张",
            "张", "个", "套", "份", "幅", "款", "下", "的", "把", "给", "和", "与", "及", "再",
            "参考", "按照", "照着", "仿照", "借鉴", "沿用", "对照",
        ],
        maxQualifierLength: 8,

        // Generic endings of project names: "双11" in a request points at the
        // project "双十一大促" only as weak evidence, after the requester's own
        // projects.
        projectNameSuffixes: ["大促", "活动", "项目", "专题"],

        // Words asking to change existing work. A finished deliverable named in
        // such a request is the one meant (its demand reopens it); in any other
        // request a finished deliverable is left alone.
        revisionWords: ["改", "调", "换", "更新", "优化", "替换", "修", "删", "去掉"],

        // What stands between deliverable names that a request lists together,
        // in the search form (punctuation such as "、" is already gone).
        listJoiners: ["", "和", "跟", "与", "及", "以及", "还有"],

        // Words after which a deliverable name is a reference for the work,
        // not the work asked for ("参考主视觉海报的风格，出一版朋友圈海报").
        referenceWords: ["参考", "按照", "照着", "仿照", "借鉴", "沿用", "对照"],

        // Catalog names at least this long are still offered when the request
        // holds them with one character misread.
        minSlipNameLength: 4,

        // A recognised name longer than this is a sentence, not a deliverable name.
        maxDeliverableNameLength: 40,

        // Phrases that make a request conditional: it names a deliverable but is
        // not yet a real demand for it.
        conditionalWords: ["如果", "要是", "可能", "考虑", "先不", "暂时不", "要不要", "是否需要", "看看能不能", "再说"],

        // Approximate matching: the score is a mix of character-pair overlap and
        // whether both names carry the same vocabulary term.
        closeScore: 0.55,
        clearLead: 0.15,
        maxSuggestions: 3,

        // Statuses that count as finished work; a real new demand reopens it.
        finishedStatuses: ["已完成", "完成", "已交付", "已结束", "已归档", "done", "completed", "finished", "delivered"],
        // The status a reopened deliverable gets: host statuses are English words,
        // the store's own task statuses are Chinese.
        reopenedStatus: "修改中",
        reopenedHostStatus: "processing",

        // Decisions after which a capture does not stand for a demand.
        nonDemandDecisions: ["NEW_DELIVERABLE_BLOCKED", "USER_CLEARED"],

        // Rounds: a capture more than this long after the previous one opens a
        // new round of the deliverable (a working day).
        roundGapMilliseconds: 8 * 60 * 60 * 1000,

        // Screenshots pasted within this time of each other are one round.
        sameScreenshotWindowMilliseconds: 5 * 60 * 1000,

        maxTitleLength: 30,
    });
})();
