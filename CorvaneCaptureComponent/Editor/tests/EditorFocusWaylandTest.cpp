// The editor hidden for a capture and shown again in a Wayland session of its
// own (headless sway with XWayland, run-under-sway.sh), where the compositor
// gives every window it maps the keyboard: the editor takes the focus back
// only when it had it. The suite skips itself anywhere else.

#include "CorvaneCaptureComponent/Editor/tests/EditorWindowFixture.h"

#include "platform/WindowCompositing.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QWindow>

namespace corvane::editor_test {
namespace {

const char* kOtherTitle = "用户正在用的窗口";

class EditorFocusWayland : public EditorWindowTest {
protected:
    void SetUp() override
    {
        if (!compositorPlacesWindows())
            GTEST_SKIP() << "only inside run-under-sway.sh";
        EditorWindowTest::SetUp();
    }

    // The compositor's own focus, as a person gives it with a click.
    // Sway learns an XWayland window's title a moment after the window is
    // exposed; under load that moment is long enough for a single try to miss.
    static bool focusByTitle(const QString& title)
    {
        return spinUntil([&] {
            return QProcess::execute(QStringLiteral("swaymsg"),
                                     {QStringLiteral("[title=\"^%1$\"] focus").arg(title)})
                   == 0;
        });
    }

    static bool exposed(QWidget* window)
    {
        return window && window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed();
    }

    // Hides the editor for a capture and shows it again, then gives the
    // compositor time to hand the focus to whatever it chooses.
    void captureRound()
    {
        std::optional<bool> mayCapture;
        editor->suspendForCapture([&](bool ok) { mayCapture = ok; });
        ASSERT_TRUE(spinUntil([&] { return mayCapture.has_value(); }));
        ASSERT_TRUE(*mayCapture);
        ASSERT_TRUE(spinUntil([&] { return !editor->window()->windowHandle()->isExposed(); }));
        editor->resumeAfterCapture();
        ASSERT_TRUE(spinUntil([&] { return exposed(editor->window()); }));
        QDeadlineTimer settled(1500);
        spinUntil([&] { return settled.hasExpired(); });
    }
};

TEST_F(EditorFocusWayland, TheFocusGoesBackOnlyToAWindowThatHadIt)
{
    open(s.taskID());
    ASSERT_TRUE(spinUntil([&] { return exposed(editor->window()); }));
    // The window the user types in, next to the open editor.
    QWidget other;
    other.setWindowTitle(QString::fromUtf8(kOtherTitle));
    other.resize(320, 200);
    other.show();
    ASSERT_TRUE(spinUntil([&] { return exposed(&other); }));
    ASSERT_TRUE(focusByTitle(QString::fromUtf8(kOtherTitle)));
    ASSERT_TRUE(spinUntil([&] { return other.isActiveWindow(); })) << "the other window never got the focus";
    ASSERT_FALSE(editor->window()->isActiveWindow());

    captureRound();
    EXPECT_TRUE(other.isActiveWindow()) << "the focus left the window the user was in";
    EXPECT_FALSE(editor->window()->isActiveWindow()) << "the editor took the focus it did not have";
    const QString folder = QString::fromStdString(test_support::artefactFolder("editor"));
    QDir().mkpath(folder);
    QProcess::execute(QStringLiteral("grim"), {folder + QStringLiteral("/sway-editor-after-capture.png")});

    // The editor had the focus: it has it again.
    ASSERT_TRUE(focusByTitle(QString::fromUtf8(editor_window_text::kWindowTitle)));
    ASSERT_TRUE(spinUntil([&] { return editor->window()->isActiveWindow(); }));
    captureRound();
    EXPECT_TRUE(spinUntil([&] { return editor->window()->isActiveWindow(); })) << "the editor lost its focus";

    // Shown without the focus, the editor still takes it when given.
    focusByTitle(QString::fromUtf8(kOtherTitle));
    ASSERT_TRUE(spinUntil([&] { return other.isActiveWindow(); }));
    captureRound();
    ASSERT_TRUE(other.isActiveWindow());
    ASSERT_TRUE(focusByTitle(QString::fromUtf8(editor_window_text::kWindowTitle)));
    EXPECT_TRUE(spinUntil([&] { return editor->window()->isActiveWindow(); }))
        << "the editor no longer takes the focus";
}

} // namespace
} // namespace corvane::editor_test
