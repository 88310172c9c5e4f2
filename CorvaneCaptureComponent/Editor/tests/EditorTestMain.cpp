// The main of the editor tests: the preview scheme is registered before the
// application exists, then one QApplication (offscreen) runs every test.
// Started with "--draft-child <root> <task id> <ready file>", the binary is
// instead the child the draft crash test kills.
#include "CorvaneCaptureComponent/Editor/AttachmentSchemeHandler.h"
#include "CorvaneCaptureComponent/Editor/tests/DraftChild.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstring>

namespace {

void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")) || message.contains(QLatin1String("js:")))
        return;
    fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 5 && std::strcmp(argv[1], "--draft-child") == 0)
        return corvane::editor_test::runDraftChild(argv[2], argv[3], argv[4]);
    qInstallMessageHandler(quietOffscreen);
    corvane::registerAttachmentScheme();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
