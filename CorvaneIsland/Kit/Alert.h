#pragma once
// The island's modal alert: a message, an informative text and buttons in the
// given order. The answer is 1000 for the first button, 1001 for the second
// and so on; 0 when the alert was dismissed without a button.
// Main thread only; blocks in a modal loop.

#include "CorvaneIsland/Kit/KitEnvironment.h"

#include <QString>
#include <QStringList>

#include <memory>

class QLabel;
class QMessageBox;

namespace corvane {

class IslandDialog;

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

// The alert in the island's own look: an island dialog titled with the
// message, the informative text wrapped in its body, one footer button per
// title (the first one primary and the default for Return). Application
// modal. answer() is 0 until a button is chosen; Escape closes with 0.
class IslandAlert {
public:
    static constexpr double kWidth = 420;

    IslandAlert(const QString& message, const QString& informative, const QStringList& buttons,
                KitEnvironment environment);
    ~IslandAlert();

    IslandDialog& dialog() { return *m_dialog; }
    QLabel* informativeLabel() const { return m_informative; }
    int answer() const { return m_answer; }
    // Shows the alert and waits in a modal loop for it to close.
    int exec();

private:
    std::unique_ptr<IslandDialog> m_dialog;
    QLabel* m_informative = nullptr;
    int m_answer = 0;
};

// text with a word joiner (U+2060) between the characters of each Chinese
// word, so that line breaking falls between words, never inside one (line
// breaking alone may split a word anywhere between two ideographs).
QString keepChineseWordsWhole(const QString& text);

// Presents island alerts.
class IslandAlertPresenter final : public AlertPresenter {
public:
    explicit IslandAlertPresenter(KitEnvironment environment) : m_environment(environment) {}
    int present(const QString& message, const QString& informative, const QStringList& buttons) override
    {
        return IslandAlert(message, informative, buttons, m_environment).exec();
    }

private:
    KitEnvironment m_environment;
};

class ModalAlertPresenter final : public AlertPresenter {
public:
    int present(const QString& message, const QString& informative, const QStringList& buttons) override
    {
        return alert(message, informative, buttons);
    }
};

} // namespace corvane
