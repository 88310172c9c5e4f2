#pragma once
// Overlay scroll bars for the island's scroll views: drawn over the content
// instead of beside it (the content keeps the full width), shown while the view
// scrolls or the pointer is on the bar, and hidden otherwise. Main thread only.

#include <QProxyStyle>

class QAbstractScrollArea;

namespace corvane {

class OverlayScrollStyle final : public QProxyStyle {
    Q_OBJECT
public:
    // Gives area's scroll bars the overlay look; the style lives for the process.
    static void apply(QAbstractScrollArea* area);

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

private:
    explicit OverlayScrollStyle(QStyle* base);
};

} // namespace corvane
