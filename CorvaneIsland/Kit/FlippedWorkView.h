#pragma once
// The plain container of the island's pages, dialogs and lists. Qt widgets are
// already y-down with their origin at the top left, so it adds nothing but a
// name the island's views share.

#include <QWidget>

namespace corvane {

class FlippedWorkView : public QWidget {
    Q_OBJECT
public:
    explicit FlippedWorkView(QWidget* parent = nullptr);
};

} // namespace corvane
