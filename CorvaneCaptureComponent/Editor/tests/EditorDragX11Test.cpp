// The editor's page on a real X display (Xvfb): an attachment dragged with the
// real pointer from one version onto another. WebEngine hands such a drag to
// the desktop with the dragged picture as a temporary file, so the native side
// sees a drag of local files; it must still be the page's move, not an import.

#include "CorvaneCaptureComponent/Component/TaskPayloadPresenter.h"
#include "tests/support/ScopedEnvironment.h"
#include "CorvaneCaptureComponent/Editor/tests/EditorWindowFixture.h"

#include "platform/Uuid.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QProcess>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace corvane::editor_test {
namespace {

// Runs xdotool with its arguments; true when it succeeded.
bool xdotool(const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// A pointer drag from one screen point to another, one step per timer tick.
// Timers also run inside the nested loop a drag runs in, where the test's own
// code is suspended until the drop.
class PointerDrag {
public:
    PointerDrag(QPoint from, QPoint to) : m_from(from), m_to(to)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { step(); });
        m_timer.start(40);
    }
    bool finished() const { return m_finished; }
    bool failed() const { return m_failed; }

private:
    void step()
    {
        const int moves = 24;
        bool ok = true;
        if (m_step == 0) {
            ok = xdotool({"mousemove", QString::number(m_from.x()), QString::number(m_from.y())})
                 && xdotool({"mousedown", "1"});
        } else if (m_step <= moves) {
            const QPoint at = m_from + (m_to - m_from) * m_step / moves;
            ok = xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
        } else if (m_step < moves + 6) {
            // A few small moves over the target, so the page hears dragover there.
            const int wiggle = m_step % 2 ? 2 : -2;
            ok = xdotool({"mousemove", QString::number(m_to.x() + wiggle), QString::number(m_to.y())});
        } else {
            ok = xdotool({"mouseup", "1"});
            m_finished = true;
            m_timer.stop();
        }
        if (!ok) {
            m_failed = m_finished = true;
            m_timer.stop();
        }
        ++m_step;
    }

    QPoint m_from;
    QPoint m_to;
    QTimer m_timer;
    int m_step = 0;
    bool m_finished = false;
    bool m_failed = false;
};

class EditorDragX11Test : public EditorWindowTest {
protected:
    QVariant js(const QString& script) { return evaluate(view(), script); }

    // The centre of the first element the selector finds, on the screen.
    QPoint screenCentre(const QString& selector)
    {
        const QJsonObject box = QJsonDocument::fromJson(
                                    js(QStringLiteral("(function(){var r = document.querySelector(\"%1\")"
                                                      ".getBoundingClientRect();"
                                                      "return JSON.stringify({x: r.x + r.width / 2, y: r.y + r.height / 2});})()")
                                           .arg(selector))
                                        .toString()
                                        .toUtf8())
                                    .object();
        return view()->mapToGlobal(QPointF(box.value("x").toDouble(), box.value("y").toDouble())).toPoint();
    }

    QJsonArray batches()
    {
        return task_payload::assignmentPayload(s.store().read(), s.taskID())->value("batches").toArray();
    }

    // The version holding the attachment of that name, and how many attachments there are.
    std::pair<std::string, int> where(const QString& name)
    {
        std::string version;
        int attachments = 0;
        for (const QJsonValue& batch : batches())
            for (const QJsonValue& a : batch.toObject()["attachments"].toArray()) {
                ++attachments;
                if (a.toObject()["name"] == name)
                    version = batch.toObject()["id"].toString().toStdString();
            }
        return {version, attachments};
    }
};

TEST_F(EditorDragX11Test, DraggingAnAttachmentOntoAnotherVersionMovesIt)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs a real X display (editor_x11_tests)";
    const std::string picture = s.dir() / "横幅初稿.png";
    ASSERT_TRUE(twoColours(240, 160).save(QString::fromStdString(picture)));
    s.store().addAttachments({.taskID = s.taskID(), .paths = {picture}, .receivedAt = 1000, .operationID = newUuid()});
    const std::string target = s.store().createAttachmentVersion(s.taskID());
    const auto [first, before] = where(QStringLiteral("横幅初稿.png"));
    ASSERT_FALSE(first.empty());
    ASSERT_NE(first, target);

    open(s.taskID());
    QWidget* window = view()->window();
    window->move(40, 40);
    window->raise();
    window->activateWindow();
    ASSERT_TRUE(spinUntil([&] { return window->isVisible() && window->windowHandle()->isExposed(); }));
    const QString figure = QStringLiteral("[data-batch='%1'] figure.thumb").arg(QString::fromStdString(first));
    const QString version = QStringLiteral("[data-batch='%1']").arg(QString::fromStdString(target));
    ASSERT_TRUE(spinUntil([&] {
        return js(QStringLiteral("!!document.querySelector(\"%1 img\") && document.querySelector(\"%1 img\").complete")
                      .arg(figure))
            .toBool();
    })) << "the picture's thumbnail never showed";
    js(QStringLiteral("document.querySelector(\"%1\").scrollIntoView({block: 'center'}); true").arg(version));
    runPendingEvents();

    const std::size_t tasks = messages("task").size();
    PointerDrag drag(screenCentre(figure), screenCentre(version));
    ASSERT_TRUE(spinUntil([&] { return drag.finished(); }, std::chrono::seconds(20)));
    ASSERT_FALSE(drag.failed()) << "xdotool failed";
    ASSERT_TRUE(spinUntil([&] { return messages("task").size() > tasks; })) << "the drop changed nothing";
    settle();

    const auto [now, after] = where(QStringLiteral("横幅初稿.png"));
    EXPECT_EQ(now, target) << "the attachment stayed in its version";
    EXPECT_EQ(after, before) << "the drop imported a copy";
    for (const QJsonValue& batch : batches())
        for (const QJsonValue& a : batch.toObject()["attachments"].toArray())
            EXPECT_FALSE(a.toObject()["name"].toString().contains("__")) << a.toObject()["name"].toString().toStdString();
    EXPECT_EQ(editor->attachments().versionID(), target);
    for (const QJsonObject& message : messages("drag"))
        EXPECT_FALSE(message.value("active").toBool()) << "the page was told of a drag of outside files";

    const QString folder = QString::fromStdString(test_support::artefactFolder("editor"));
    QDir().mkpath(folder);
    EXPECT_TRUE(window->grab().save(folder + "/x11-drag-moved.png"));
}

} // namespace
} // namespace corvane::editor_test
