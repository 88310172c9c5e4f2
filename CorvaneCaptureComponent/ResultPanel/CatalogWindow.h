#pragma once
// The material manager's widgets: its window (which asks the page before the
// close button closes it) and the surface under the page, which paints the
// compact dialog's backdrop exactly under the card the page reports.
// Main thread only.

#include <QRectF>
#include <QWidget>

#include <functional>
#include <optional>

namespace corvane {

class CatalogWindow final : public QWidget {
public:
    CatalogWindow();
    // The close button or a close command; the controller decides.
    std::function<void()> onCloseRequest;

protected:
    void closeEvent(QCloseEvent* event) override;
};

class CatalogNativeSurface final : public QWidget {
public:
    explicit CatalogNativeSurface(QWidget* parent);
    void setQuick(bool quick);
    // In page coordinates (origin top-left); none hides the backdrop.
    void setDialogFrame(const std::optional<QRectF>& frame);
    void setDark(bool dark);
    bool quick() const { return m_quick; }
    const std::optional<QRectF>& dialogFrame() const { return m_dialogFrame; }
    // The backdrop's rectangle in the surface, none when hidden.
    std::optional<QRectF> backdrop() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The window's shape: the card's outline where the window cannot be seen
    // through, none where it can, none for the full manager.
    void fitWindow();

    bool m_quick = false;
    bool m_dark = false;
    std::optional<QRectF> m_dialogFrame;
};

} // namespace corvane
