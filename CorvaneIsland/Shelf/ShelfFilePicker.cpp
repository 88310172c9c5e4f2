/*
 * Lets the user pick files and hands their URLs to the caller, by default through a Qt file dialog
 * wrapped as a ShelfOpenPanel. choose() creates the panel, stores it in m_panel, configures it and
 * then begins it. While m_panel is set, another choose() only raises that panel and drops its own
 * completion. When the panel answers, m_panel is cleared first, and the completion runs only on an
 * OK response.
 */
#include "CorvaneIsland/Shelf/ShelfFilePicker.h"

#include <QApplication>
#include <QFileDialog>

#include <algorithm>

namespace corvane {

namespace {

class FileDialogPanel final : public ShelfOpenPanel {
public:
    // The wrapper owns the parentless dialog. If closing deleted it, m_dialog would dangle when
    // urls() or the destructor used it.
    FileDialogPanel() { m_dialog->setAttribute(Qt::WA_DeleteOnClose, false); }
    // Later: the panel may go from inside the dialog's own finished signal.
    ~FileDialogPanel() override { m_dialog->deleteLater(); }

    void setTitle(const QString& title) override { m_dialog->setWindowTitle(title); }
    void setPrompt(const QString& prompt) override { m_dialog->setLabelText(QFileDialog::Accept, prompt); }
    void setAllowsMultipleSelection(bool on) override { m_multiple = on, applyMode(); }
    void setCanChooseDirectories(bool on) override { m_directories = on, applyMode(); }
    void setLevel(int level) override { m_dialog->setWindowFlag(Qt::WindowStaysOnTopHint, level > 0); }
    // Qt windows stay up when the application loses focus; nothing to change.
    void setHidesOnDeactivate(bool) override {}
    void setCollectionBehavior(int) override {}
    std::vector<QUrl> urls() const override
    {
        const QList<QUrl> chosen = m_dialog->selectedUrls();
        return {chosen.begin(), chosen.end()};
    }
    void begin(std::function<void(int)> completion) override
    {
        // The dialog is also the connection's context, so the stored completion goes away with it.
        // Accepting and rejecting both arrive here; a rejection is reported as 0.
        QObject::connect(m_dialog, &QDialog::finished, m_dialog, [completion = std::move(completion)](int result) {
            completion(result == QDialog::Accepted ? kResponseOK : 0);
        });
        m_dialog->open();
    }
    void makeKeyAndOrderFront() override
    {
        m_dialog->raise();
        m_dialog->activateWindow();
    }
    void orderFrontRegardless() override { m_dialog->raise(); }
    void cancel() override { m_dialog->reject(); }

private:
    void applyMode()
    {
        // Folders are never chosen here: a directory mode would allow only folders.
        m_dialog->setFileMode(m_multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        m_dialog->setOption(QFileDialog::ShowDirsOnly, false);
        (void)m_directories;
    }

    QFileDialog* m_dialog = new QFileDialog();
    bool m_multiple = false;
    bool m_directories = false;
};

} // namespace

std::shared_ptr<ShelfOpenPanel> makeFileDialogPanel()
{
    return std::make_shared<FileDialogPanel>();
}

ShelfFilePicker::ShelfFilePicker(MakePanel makePanel, std::function<void()> activate)
    : m_makePanel(makePanel ? std::move(makePanel) : MakePanel(makeFileDialogPanel)),
      m_activate(activate ? std::move(activate) : std::function<void()>([] {
          if (QWidget* window = QApplication::activeWindow())
              window->activateWindow();
      }))
{
}

void ShelfFilePicker::choose(int callerLevel, std::function<void(std::vector<QUrl>)> completion)
{
    if (m_panel) {
        // The open panel keeps the completion of the request that opened it.
        m_activate();
        m_panel->makeKeyAndOrderFront();
        m_panel->orderFrontRegardless();
        return;
    }
    std::shared_ptr<ShelfOpenPanel> panel = m_makePanel();
    m_panel = panel;
    panel->setTitle("将原文件架起");
    panel->setPrompt("架起");
    panel->setAllowsMultipleSelection(true);
    panel->setCanChooseDirectories(false);
    // One above the caller, and at least 26: a level of 10 gives 26, a level of 30 gives 31. The
    // file dialog only tests for above 0, so it stays on top.
    panel->setLevel(std::max(callerLevel, kMinimumCallerLevel) + 1);
    panel->setHidesOnDeactivate(false);
    panel->setCollectionBehavior(ShelfOpenPanel::kAuxiliaryCollectionBehavior);
    m_activate();
    const Lifetime::Token alive = m_lifetime.token();
    // The panel stores this completion, so a strong pointer in it would be a cycle that keeps the
    // panel alive.
    std::weak_ptr<ShelfOpenPanel> weakPanel = panel;
    panel->begin([this, alive, weakPanel, completion = std::move(completion)](int response) {
        std::shared_ptr<ShelfOpenPanel> answered = weakPanel.lock();
        if (alive.expired() || !answered || m_panel != answered)
            return;
        // Cleared before the completion runs, so the completion may call choose() again and get a
        // new panel. The local pointer keeps the answered panel alive while its URLs are read.
        m_panel.reset();
        if (response == ShelfOpenPanel::kResponseOK && completion)
            completion(answered->urls());
    });
    // begin() may have answered already and cleared m_panel; a finished panel must not be raised
    // again.
    if (m_panel == panel) {
        panel->makeKeyAndOrderFront();
        panel->orderFrontRegardless();
    }
}

} // namespace corvane
