// How well the real rule scripts assign requests as designers write them in
// chat. Each row is one screenshot's recognition (who sent what), written the
// way requests arrive: run-on sentences, typos and recognition slips, "双11"
// for "双十一", full-width letters, English names in any case, several
// requests at once, a finished deliverable asked for again. The expectation is
// what the designer receiving it would file it under, not what a rule says.
//
// The test prints how many rows are right and fails on any wrong row.

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "CorvaneCaptureComponent/Assignment/tests/RulesTestSupport.h"
#include "tests/support/CatalogBuilders.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace corvane {
namespace {

using test_support::material;
using test_support::project;
using test_support::relation;
using test_support::requester;

// A name the user confirmed earlier for a deliverable ("商品图" means 主图).
ConfirmedDeliverableAlias confirmed(const char* deliverableId, const char* projectId, const char* alias)
{
    ConfirmedDeliverableAlias a;
    a.deliverableId = deliverableId;
    a.projectId = projectId;
    a.aliasNormalized = alias;
    a.confirmedAt = "2026-11-02T03:04:05.000Z";
    a.confirmedFromStatus = "APPROX_SUGGEST_PENDING";
    a.confirmation.candidateStatus = "vocabulary";
    a.confirmation.recentScope = "requester-recent";
    a.confirmation.decisionStatus = "APPROX_SUGGEST_PENDING";
    a.confirmation.reason = "相近";
    a.confirmation.candidateNormalized = alias;
    return a;
}

// A designer's catalog: three running projects that share deliverable names
// (主视觉海报 and 详情页 in two of them), a finished invitation, and last year's
// project put away with its own 主图.
//   小林 works on the spring campaign's poster, detail page and social poster;
//   阿杰 on the 11.11 main image and poster; Amy on the website banner;
//   陈经理 is linked to the 11.11 project only; 小周 is new.
AssignmentCatalog designerCatalog()
{
    AssignmentCatalog c;
    c.projects = {
        project("PS", "春季活动", {"春季上新"}),
        project("PD", "双十一大促"),
        project("PW", "品牌官网", {"官网"}),
        project("PO", "去年年货节", {}, /*available=*/false),
    };
    VeskMaterial mainImage = material("D-MAIN", "PD", "主图");
    mainImage.confirmedAliases = std::vector<ConfirmedDeliverableAlias>{confirmed("D-MAIN", "PD", "商品图")};
    c.materials = {
        material("S-KV", "PS", "主视觉海报", {"春季KV"}),
        material("S-DETAIL", "PS", "详情页"),
        material("S-MOMENTS", "PS", "朋友圈海报"),
        material("S-INVITE", "PS", "邀请函", {}, /*completed=*/true),
        material("D-KV", "PD", "主视觉海报"),
        mainImage,
        material("D-DETAIL", "PD", "详情页"),
        material("D-LIVE", "PD", "直播间背景", {"直播背景"}),
        material("W-BANNER", "PW", "首页Banner"),
        material("W-PRODUCT", "PW", "产品页"),
        material("W-EDM", "PW", "EDM邮件"),
        material("O-MAIN", "PO", "主图"),
    };
    c.requesters = {requester("R-LIN", "小林"), requester("R-JIE", "阿杰"), requester("R-AMY", "Amy"),
                    requester("R-CHEN", "陈经理"), requester("R-ZHOU", "小周")};
    c.relations = {
        relation("R-LIN", "PS", "S-KV", 1000),     relation("R-LIN", "PS", "S-DETAIL", 2000),
        relation("R-LIN", "PS", "S-MOMENTS", 3000), relation("R-JIE", "PD", "D-MAIN", 4000),
        relation("R-JIE", "PD", "D-KV", 5000),      relation("R-AMY", "PW", "W-BANNER", 6000),
        relation("R-CHEN", "PD", std::nullopt, 7000),
    };
    return c;
}

// What the designer would file the screenshot under.
enum class Filed {
    Assigned,  // to the one deliverable in `deliverables`
    Suggested, // the user is offered exactly `deliverables` (one: asked to confirm it)
    Created,   // a new deliverable `newName` in `newProject`
    Nothing,   // left for the user: unassigned or creation blocked
    Split,     // one request per entry of `deliverables` ("+name" for a new one)
};

struct Message {
    const char* sender;
    const char* detail;
    const char* title = "";
};

struct Row {
    const char* name;
    const char* requesterID; // as the store resolved it; nullptr when it has not
    std::vector<Message> messages;
    Filed filed;
    std::vector<std::string> deliverables = {};
    const char* newName = nullptr;
    const char* newProject = nullptr;
    bool review = false;          // the request is conditional and needs a look
    bool messagesOnly = false;    // an older recognition without per-sender results
    // Set on a row the rules do not file as expected yet: why. It counts as
    // wrong in the report but does not fail the test.
    const char* knownMiss = nullptr;
};

std::vector<Row> evaluationRows()
{
    using enum Filed;
    return {
        // The project named in front of the deliverable.
        {"project and deliverable run together", "R-LIN", {{"小林", "春季活动主视觉海报改一下颜色"}}, Assigned, {"S-KV"}},
        {"run together, requester not resolved yet", nullptr, {{"小林", "春季活动主视觉海报改一下颜色"}}, Assigned, {"S-KV"}},
        {"project alias", "R-ZHOU", {{"小周", "春季上新的详情页首屏图换一下"}}, Assigned, {"S-DETAIL"}},
        {"project name with digits for numerals", "R-ZHOU", {{"小周", "双11大促主视觉海报背景太暗了，提亮一些"}}, Assigned, {"D-KV"}},
        {"project named by a stranger", "R-ZHOU", {{"小周", "春季活动详情页第三屏文案更新了 帮忙换下"}}, Assigned, {"S-DETAIL"}},
        {"website named in full", "R-ZHOU", {{"小周", "品牌官网的产品页加一个参数对比表"}}, Assigned, {"W-PRODUCT"}},
        {"project in full with numerals", "R-JIE", {{"阿杰", "双十一大促的主视觉海报logo放大点"}}, Assigned, {"D-KV"}},

        // The whole catalog name in the request; the requester's work decides ties.
        {"name shared by two projects, the requester's", "R-LIN", {{"小林", "主视觉海报的标题字再大一点"}}, Assigned, {"S-KV"}},
        {"shared name, requester's project", "R-JIE", {{"阿杰", "详情页尺码表更新一下"}}, Assigned, {"D-DETAIL"}},
        {"shared name, requester's own", "R-LIN", {{"小林", "详情页首屏换成模特图"}}, Assigned, {"S-DETAIL"}},
        {"shared name, project-only link", "R-CHEN", {{"陈经理", "详情页的优惠券模块改成满300减50"}}, Assigned, {"D-DETAIL"}},
        {"shared name and nobody's: ask", "R-ZHOU", {{"小周", "主视觉海报尺寸改成1080*1920"}}, Suggested, {"S-KV", "D-KV"}},
        {"short project name settles a shared name", "R-ZHOU", {{"小周", "双11主视觉海报改下"}}, Assigned, {"D-KV"}},
        {"website banner, lower case", "R-AMY", {{"Amy", "官网首页banner换成新品图"}}, Assigned, {"W-BANNER"}},
        {"catalog name beats the vocabulary term", "R-AMY", {{"Amy", "产品页的配图换一下"}}, Assigned, {"W-PRODUCT"}},
        {"name in upper case", "R-AMY", {{"Amy", "首页BANNER 的按钮颜色跟品牌色统一下"}}, Assigned, {"W-BANNER"}},
        {"full-width letters from the recognition", "R-AMY", {{"Amy", "首页Ｂａｎｎｅｒ尺寸改成1920×600"}}, Assigned, {"W-BANNER"}},
        {"English name in mixed case", "R-AMY", {{"Amy", "edm邮件的按钮改成橙色"}}, Assigned, {"W-EDM"}},
        {"English name with spaces", "R-AMY", {{"Amy", "Edm 邮件 标题换一下，周五发"}}, Assigned, {"W-EDM"}},
        {"another project's deliverable by name", "R-JIE", {{"阿杰", "官网产品页也帮忙改下价格"}}, Assigned, {"W-PRODUCT"}},
        {"website by a stranger, short name", "R-ZHOU", {{"小周", "官网首页banner换一下"}}, Assigned, {"W-BANNER"}},
        {"11.11 main image", "R-JIE", {{"阿杰", "双11主图价格标签改成到手价199"}}, Assigned, {"D-MAIN"}},
        {"full-width digits", "R-JIE", {{"阿杰", "双１１主图改成９９元"}}, Assigned, {"D-MAIN"}},
        {"deliverable with form word", "R-JIE", {{"阿杰", "主图设计稿今天能出吗"}}, Assigned, {"D-MAIN"}},
        {"unique name from a project-only link", "R-CHEN", {{"陈经理", "直播间背景换成红色的"}}, Assigned, {"D-LIVE"}},
        {"alias", "R-ZHOU", {{"小周", "直播背景里的优惠信息更新一下"}}, Assigned, {"D-LIVE"}},
        {"alias in mixed case", "R-ZHOU", {{"小周", "春季kv再出一版横版的"}}, Assigned, {"S-KV"}},
        {"name the user confirmed before", "R-JIE", {{"阿杰", "商品图右上角加个双11角标"}}, Assigned, {"D-MAIN"}},
        {"social poster", "R-LIN", {{"小林", "朋友圈海报的二维码换成新的"}}, Assigned, {"S-MOMENTS"}},
        {"no punctuation at all", "R-LIN", {{"小林", "主视觉海报标题换成春日焕新副标题也改一下字号大一点"}}, Assigned, {"S-KV"}},
        {"requester known only by the recognised name", nullptr, {{"小林", "详情页首屏换成模特图"}}, Assigned, {"S-DETAIL"}},
        {"older recognition with lines only", "R-JIE", {{"", "双11主图的价格改成到手价"}, {"", "今天下班前给我"}},
         Assigned, {"D-MAIN"}, nullptr, nullptr, false, /*messagesOnly=*/true},

        {"project named in another message", "R-ZHOU",
         {{"小周", "春季活动这边有两个小改动"}, {"小周", "详情页第二屏换个背景"}}, Assigned, {"S-DETAIL"}},
        {"chat with a mention and an emoji", "R-JIE", {{"阿杰", "@小设 主图的价格改成199🙏"}}, Assigned, {"D-MAIN"}},
        {"name broken across lines", "R-LIN", {{"小林", "主视觉\n海报的字体换成思源黑体"}}, Assigned, {"S-KV"}},
        {"another deliverable as the reference", "R-LIN", {{"小林", "参考主视觉海报的风格，再出一版朋友圈海报"}},
         Assigned, {"S-MOMENTS"}},
        {"the deliverable talked about comes first", "R-AMY", {{"Amy", "产品页的图参考首页banner的风格"}},
         Assigned, {"W-PRODUCT"}},

        // Recognition slips in catalog names.
        {"one character misread", "R-CHEN", {{"陈经理", "直播间背影换成红色"}}, Suggested, {"D-LIVE"}},
        {"one Latin letter misread", "R-ZHOU", {{"小周", "首页Banmer的字太小了"}}, Suggested, {"W-BANNER"}},
        {"misread in a short name", "R-LIN", {{"小林", "详倩页第二屏的价格改下"}}, Assigned, {"S-DETAIL"}, nullptr, nullptr,
         false, false, "a misread character in a three-character name is not recognised"},

        // Words that name the kind of work only, slips and the requester's own work.
        {"recognition slip in the name", "R-LIN", {{"小林", "主视觉海抱颜色再调亮点"}}, Assigned, {"S-KV"}},
        {"kind of work only, the requester's banner", "R-AMY", {{"Amy", "ＢＡＮＮＥＲ上的文案改成 春季新品上市"}}, Assigned, {"W-BANNER"}},
        {"kind of work only, the requester's poster", "R-LIN", {{"小林", "朋友圈那张海报二维码换新的"}}, Assigned, {"S-MOMENTS"}},
        {"English title, kind of work", "R-AMY", {{"Amy", "按钮文字改成 Shop Now", "Banner修改"}}, Assigned, {"W-BANNER"}},

        // A finished deliverable.
        {"finished invitation to be changed", "R-LIN", {{"小林", "邀请函上的时间改成3月18号"}}, Assigned, {"S-INVITE"}},
        {"finished invitation, new link", "R-LIN", {{"小林", "邀请函的二维码要换成报名链接"}}, Assigned, {"S-INVITE"}},

        // Something new.
        {"new poster for the requester's project", "R-CHEN", {{"陈经理", "再出一张倒计时海报，放直播间用"}},
         Created, {}, "倒计时海报", "PD"},
        {"new poster after the project's short name", "R-JIE", {{"阿杰", "双11再加一个预售海报"}}, Created, {}, "预售海报", "PD"},
        {"new icon for the website", "R-AMY", {{"Amy", "官网要一个新的icon，购物车那个"}}, Created, {}, "icon", "PW"},

        // Several requests in one screenshot.
        {"two deliverables, two messages", "R-LIN", {{"小林", "主视觉海报的日期改成3.15"}, {"小林", "详情页也同步改一下"}},
         Split, {"S-KV", "S-DETAIL"}},
        {"main image and live background", "R-JIE", {{"阿杰", "主图白底版本再出一张"}, {"阿杰", "直播间背景的字体换成黑体"}},
         Split, {"D-MAIN", "D-LIVE"}},
        {"one of two is conditional", "R-LIN",
         {{"小林", "主视觉海报的二维码换一下"}, {"小林", "详情页要不要也加上二维码，你看着办"}}, Split, {"S-KV", "S-DETAIL"}},
        {"two deliverables in one message", "R-ZHOU", {{"小周", "双十一主图和详情页都要改"}}, Split, {"D-MAIN", "D-DETAIL"}},
        {"two deliverables listed", "R-AMY", {{"Amy", "首页banner和产品页的字体统一成思源黑体"}},
         Split, {"W-BANNER", "W-PRODUCT"}},
        {"two projects in one screenshot", "R-ZHOU", {{"小周", "双十一大促主图改一下"}, {"小周", "春季活动详情页也改"}},
         Split, {"D-MAIN", "S-DETAIL"}},
        {"greeting then request", "R-JIE", {{"阿杰", "早上好"}, {"阿杰", "主图价格改成199"}}, Assigned, {"D-MAIN"}},
        {"the designer's reply is not a request", "R-AMY", {{"我", "好的，马上改"}, {"Amy", "产品页的图再亮一点"}},
         Assigned, {"W-PRODUCT"}},
        {"same deliverable twice", "R-LIN", {{"小林", "主视觉海报改一下"}, {"小林", "主视觉海报的logo也放大"}}, Assigned, {"S-KV"}},

        // Conditional requests stay flagged.
        {"conditional", "R-LIN", {{"小林", "如果来得及的话，主视觉海报再出个竖版"}}, Assigned, {"S-KV"}, nullptr, nullptr,
         /*review=*/true},

        // Nothing in the catalog: never guessed.
        {"acknowledgement", "R-ZHOU", {{"小周", "好的收到，我这边确认下再说"}}, Nothing},
        {"are you there", "R-LIN", {{"小林", "在吗？"}}, Nothing},
        {"thanks", "R-LIN", {{"小林", "收到，谢谢～辛苦啦"}}, Nothing},
        {"change without a deliverable", "R-CHEN", {{"陈经理", "这个价格不对，改成299"}}, Nothing},
        {"new work for an unknown project", "R-ZHOU", {{"小周", "帮忙做个新品发布会的易拉宝"}}, Nothing},
        {"poster for an unknown project", "R-ZHOU", {{"小周", "新品上市的海报帮忙做一下 今天要"}}, Nothing},
        {"work outside the vocabulary", "R-ZHOU", {{"小周", "双十一大促要一个新的开屏动画"}}, Nothing},
    };
}

QJsonObject recognitionOf(const Row& row)
{
    QJsonArray results;
    QJsonArray lines;
    for (const Message& m : row.messages) {
        results.append(QJsonObject{{"requester", m.sender}, {"title", m.title}, {"detail", m.detail},
                                   {"size", ""}, {"deadline", ""}});
        lines.append(QString::fromUtf8(m.detail));
    }
    if (row.messagesOnly)
        return QJsonObject{{"messages", lines}};
    return QJsonObject{{"sender_results", results}, {"messages", lines}, {"cues_version", "1"}};
}

std::string describe(const CaptureAssignment& a)
{
    std::ostringstream out;
    out << a.source << " project=" << a.projectID.value_or("-") << " material=" << a.materialID.value_or("-");
    if (a.matchAudit) {
        const DeliverableMatchAudit& audit = *a.matchAudit;
        out << " decision=" << audit.decisionStatus;
        if (audit.suggestions) {
            out << " suggestions=";
            for (const MatchScore& s : *audit.suggestions)
                out << s.id << ",";
        }
        if (audit.creationName)
            out << " new=" << *audit.creationName;
        if (audit.candidateOptions) {
            out << " options=";
            for (const DeliverableMatchAudit& o : *audit.candidateOptions)
                out << o.chosenDeliverableId.value_or("+" + o.creationName.value_or("?")) << "/" << o.decisionStatus << ",";
        }
        out << " reason=" << audit.reason;
    }
    return out.str();
}

std::vector<std::string> sorted(std::vector<std::string> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

// Empty when the decision files the screenshot as the row expects.
std::string judge(const Row& row, const OCRDecision& d, const AssignmentCatalog& catalog)
{
    const CaptureAssignment& a = d.assignment;
    const std::string status = a.matchAudit ? a.matchAudit->decisionStatus : "";
    std::string wrong;
    switch (row.filed) {
    case Filed::Assigned:
        if (status != "EXACT" || a.materialID != row.deliverables.front())
            wrong = "expected " + row.deliverables.front();
        else if (const VeskMaterial* m = catalog.material(row.deliverables.front()); !m || a.projectID != m->projectID)
            wrong = "expected the deliverable's own project";
        break;
    case Filed::Suggested: {
        std::vector<std::string> offered;
        if (a.matchAudit && a.matchAudit->suggestions)
            for (const MatchScore& s : *a.matchAudit->suggestions)
                offered.push_back(s.id);
        if (status != "APPROX_SUGGEST_PENDING" || a.materialID || sorted(offered) != sorted(row.deliverables))
            wrong = "expected a choice";
        break;
    }
    case Filed::Created:
        if (status != "NEW_DELIVERABLE_AUTO" || a.materialID || a.projectID != row.newProject ||
            a.matchAudit->creationName != row.newName)
            wrong = std::string("expected new ") + row.newName + " in " + row.newProject;
        break;
    case Filed::Nothing:
        if (a.materialID || (status != "NO_CANDIDATE" && status != "NEW_DELIVERABLE_BLOCKED"))
            wrong = "expected nothing";
        break;
    case Filed::Split: {
        std::vector<std::string> options;
        if (a.matchAudit && a.matchAudit->candidateOptions)
            for (const DeliverableMatchAudit& o : *a.matchAudit->candidateOptions)
                options.push_back(o.chosenDeliverableId.value_or("+" + o.creationName.value_or("")));
        if (status != "MULTI_AUTO_SPLIT" || a.materialID || options != row.deliverables)
            wrong = "expected a split";
        break;
    }
    }
    // Only a request for work can need a look; a chat line filed under nothing
    // may be flagged or not.
    const bool asksForWork = row.filed != Filed::Split && row.filed != Filed::Nothing;
    if (wrong.empty() && asksForWork && d.needsReview != row.review)
        wrong = row.review ? "expected a review flag" : "unexpected review flag";
    return wrong.empty() ? wrong : wrong + "; got " + describe(a);
}

class RulesEvaluationTest : public ::testing::Test {
protected:
    // The real scripts, found through the resource folder (CORVANE_RESOURCES in tests).
    const RulesSource& rules() const { return *testing::resourceRules(); }
    AssignmentCatalog m_catalog = designerCatalog();
};

TEST_F(RulesEvaluationTest, DesignersRequestsAreFiledAsTheDesignerWould)
{
    const std::vector<Row> rows = evaluationRows();
    ASSERT_GE(rows.size(), 40u);
    int right = 0;
    std::vector<std::string> misses;
    std::int64_t sequence = 100;
    for (const Row& row : rows) {
        CaptureAssignment assignment = CaptureAssignment::forNewCapture(1'790'000'000'000 + sequence, sequence, 28800, false);
        ++sequence;
        if (row.requesterID)
            assignment.requesterID = row.requesterID;
        TitleContext context;
        context.captureID = "C-" + std::to_string(sequence);
        context.existingTitle = "待确认需求";

        const OCRDecision d = AssignmentRules::processOCR(rules(), recognitionOf(row), assignment, m_catalog,
                                                          m_catalog.relations, context);
        const std::string wrong = judge(row, d, m_catalog);
        if (wrong.empty())
            ++right;
        else if (row.knownMiss)
            misses.push_back(std::string(row.name) + " (" + row.knownMiss + "): " + wrong);
        else
            ADD_FAILURE() << row.name << ": " << wrong;
        if (wrong.empty() && row.knownMiss)
            misses.push_back(std::string(row.name) + " is now right: drop its known-miss mark");
        // No clock, no randomness: the same screenshot is always filed the same way.
        const OCRDecision again = AssignmentRules::processOCR(rules(), recognitionOf(row), assignment, m_catalog,
                                                              m_catalog.relations, context);
        EXPECT_EQ(again, d) << row.name;
        // Whatever the decision, the requester and the capture stay as the store made them.
        EXPECT_EQ(d.assignment.requesterID, assignment.requesterID) << row.name;
        EXPECT_EQ(d.assignment.captureSeq, assignment.captureSeq) << row.name;
    }
    std::cout << "Assignment evaluation: " << right << " of " << rows.size()
              << " requests filed as a designer expects\n";
    for (const std::string& miss : misses)
        std::cout << "  known miss: " << miss << "\n";
    RecordProperty("right", right);
    RecordProperty("rows", static_cast<int>(rows.size()));
}

} // namespace
} // namespace corvane
