#pragma once
// The island's modal alert: a message, an informative text and buttons in the
// given order. The answer is 1000 for the first button, 1001 for the second
// and so on; 0 when the alert was dismissed without a button.
// Main thread only; blocks in a modal loop.

#include <QString>
#include <QStringList>

#include <memory>

class QMessageBox;

namespace corvane {

constexpr int kAlertFirstButton = 1000;

int alert(const QString& message, const QString& informative, const QStringList& buttons);

// The message box alert() runs, for callers that show it themselves. The first
// button is the default one.
std::unique_ptr<QMessageBox> makeAlert(const QString& message, const QString& informative, const QStringList& buttons);
// The answer for the button box reported clicked.
int alertResponse(const QMessageBox& box);

// Shows alerts for an owner; tests replace it where a modal loop cannot run.
class AlertPresenter {
public:
    virtual ~AlertPresenter() = default;
    virtual int present(const QString& message, const QString& informative, const QStringList& buttons) = 0;
};

class ModalAlertPresenter final : public AlertPresenter {
public:
    int present(const QString& message, const QString& informative, const QStringList& buttons) override
    {
        return alert(message, informative, buttons);
    }
};

} // namespace corvane
