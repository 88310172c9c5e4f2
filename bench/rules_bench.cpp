// The cost of one "processOCR" call through the bridge with the real scripts:
// three messages from a known requester against catalogs of 100 and 2,400
// deliverables, for a request that names a catalog deliverable, one that names
// only a kind of work, and one that names nothing (the slowest: every catalog
// name is also looked for with one character misread).

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "platform/ResourceBundle.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace corvane {
namespace {

// The scripts measured, chosen once by main.
std::shared_ptr<const RulesSource> g_rules;

AssignmentCatalog catalogOf(int projects, int perProject)
{
    AssignmentCatalog c;
    for (int p = 0; p < projects; ++p) {
        VeskProject project;
        project.id = "P" + std::to_string(p);
        project.name = "项目" + std::to_string(p) + "号活动";
        project.aliases = {"别名" + std::to_string(p)};
        c.projects.push_back(project);
        for (int m = 0; m < perProject; ++m) {
            VeskMaterial material;
            material.id = project.id + "-M" + std::to_string(m);
            material.projectID = project.id;
            material.name = "第" + std::to_string(m) + "号海报" + std::to_string(p);
            material.aliases = {"资料" + std::to_string(m)};
            material.completed = m % 7 == 0;
            c.materials.push_back(material);
            if (m % 5 == 0) {
                VeskRelation r;
                r.requesterID = "R";
                r.projectID = project.id;
                r.materialID = material.id;
                r.sourceEventID = "e-" + material.id;
                r.effectiveAt = p * 1000 + m;
                r.seq = r.effectiveAt;
                c.relations.push_back(r);
            }
        }
    }
    VeskRequester requester;
    requester.id = "R";
    requester.displayName = "小林";
    requester.source = kScreenshotNicknameSource;
    c.requesters.push_back(requester);
    return c;
}

const char* const kTexts[] = {
    "项目3号活动的第3号海报3改一下颜色，尺寸1080x1920，今天下班前给我",
    "帮忙做一张新品海报，今天要",
    "这个价格不对，改成二百九十九，另外字号再大一点，背景颜色偏暗了需要提亮一些",
};

void processOCR(benchmark::State& state)
{
    const AssignmentCatalog catalog = catalogOf(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QJsonArray results;
    for (int i = 0; i < 3; ++i)
        results.append(QJsonObject{{"requester", "小林"}, {"title", ""}, {"detail", kTexts[state.range(2)]}});
    const QJsonObject recognition{{"sender_results", results}};
    CaptureAssignment assignment = CaptureAssignment::forNewCapture(1000, 1, 0, false);
    assignment.requesterID = "R";
    const TitleContext context;
    const RulesSource& rules = *g_rules;
    AssignmentRules::processOCR(rules, recognition, assignment, catalog, catalog.relations, context); // scripts loaded
    for (auto _ : state)
        benchmark::DoNotOptimize(
            AssignmentRules::processOCR(rules, recognition, assignment, catalog, catalog.relations, context));
    state.SetLabel(std::to_string(catalog.materials.size()) + " deliverables, "
                   + (state.range(2) == 0 ? "names one" : state.range(2) == 1 ? "kind of work" : "names nothing"));
}
BENCHMARK(processOCR)
    ->ArgsProduct({{5}, {20}, {0, 1, 2}})
    ->ArgsProduct({{60}, {40}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace corvane

int main(int argc, char** argv)
{
    // The bridge needs an application object; the scripts come from the source
    // tree unless CORVANE_ASSIGNMENT_RULES names others (to compare versions).
    QCoreApplication app(argc, argv);
    const char* chosen = std::getenv("CORVANE_ASSIGNMENT_RULES");
    corvane::g_rules = std::make_shared<const corvane::RulesSource>(
        corvane::AssignmentRules::rulesFolder(chosen ? std::string(chosen) : (corvane::resourceFolder().value_or("resources") / "Rules/assignment.js").string(), std::nullopt));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
