#include "CorvaneIsland/Kit/Alert.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

namespace corvane {

std::unique_ptr<QMessageBox> makeAlert(const QString& message, const QString& informative, const QStringList& buttons)
{
    auto box = std::make_unique<QMessageBox>();
    box->setText(message);
    box->setInformativeText(informative);
    box->setIcon(QMessageBox::Warning);
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        QPushButton* button = box->addButton(buttons[i], i == 0 ? QMessageBox::AcceptRole : QMessageBox::ActionRole);
        button->setProperty("corvaneAlertIndex", static_cast<int>(i));
        if (i == 0)
            box->setDefaultButton(button);
    }
    return box;
}

int alertResponse(const QMessageBox& box)
{
    QAbstractButton* clicked = box.clickedButton();
    if (!clicked)
        return 0;
    QVariant index = clicked->property("corvaneAlertIndex");
    return index.isValid() ? kAlertFirstButton + index.toInt() : 0;
}

int alert(const QString& message, const QString& informative, const QStringList& buttons)
{
    auto box = makeAlert(message, informative, buttons);
    // In front of everything, whichever application is active.
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->show();
    box->raise();
    box->activateWindow();
    box->exec();
    return alertResponse(*box);
}

} // namespace corvane
