// The vocabulary of common design deliverables. Each entry has a stable id, the
// standard name a new deliverable is given, and the terms that mean it in a
// request (compared after normalisation, so case and full-width forms do not
// matter). Longer terms are tried first, so "详情页" wins over "详情".

var CorvaneLexicon = (function () {
    "use strict";

    var entries = [
        { id: "poster", name: "海报", terms: ["海报", "poster", "长图海报", "宣传海报"] },
        { id: "main-image", name: "主图", terms: ["主图", "商品主图", "首图", "白底图"] },
        { id: "detail-page", name: "详情页", terms: ["详情页", "商品详情", "详情"] },
        { id: "banner", name: "banner", terms: ["banner", "横幅", "轮播图", "焦点图", "横版图"] },
        { id: "cover", name: "封面", terms: ["封面", "头图", "题图", "视频封面"] },
        { id: "logo", name: "logo", terms: ["logo", "标志", "标识", "品牌标"] },
        { id: "key-visual", name: "主视觉", terms: ["主视觉", "kv"] },
        { id: "landing-page", name: "落地页", terms: ["落地页", "h5", "活动页"] },
        { id: "slides", name: "PPT", terms: ["ppt", "幻灯片", "演示文稿", "keynote"] },
        { id: "icon", name: "图标", terms: ["图标", "icon"] },
        { id: "packaging", name: "包装", terms: ["包装", "包装盒", "礼盒"] },
        { id: "brochure", name: "画册", terms: ["画册", "宣传册", "折页", "手册"] },
        { id: "invitation", name: "邀请函", terms: ["邀请函", "请柬"] },
        { id: "business-card", name: "名片", terms: ["名片"] },
        { id: "roll-up", name: "易拉宝", terms: ["易拉宝", "展架", "x展架"] },
        { id: "social-image", name: "配图", terms: ["配图", "朋友圈图", "小红书图", "公众号图"] },
        { id: "avatar", name: "头像", terms: ["头像"] },
        { id: "sticker", name: "表情包", terms: ["表情包"] },
        { id: "menu", name: "菜单", terms: ["菜单", "价目表"] },
    ];

    return Object.freeze({
        version: "lexicon-1",
        entries: entries,
    });
})();
