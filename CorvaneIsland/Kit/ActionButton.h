#pragma once
// The island's push button. It paints itself completely (no platform bezel):
// colours from the appearance table for its style, role and state, eased
// between states by a colour motion that ticks only while it runs; glyphs from
// IslandGlyph; a hover hint through the environment's WorkFileTooltip.
// Main thread only.

#include "CorvaneIsland/Kit/ActionButtonAppearance.h"
#include "CorvaneIsland/Kit/ActionButtonLayout.h"
#include "CorvaneIsland/Kit/IslandControlMotion.h"
#include "CorvaneIsland/Kit/IslandImage.h"
#include "CorvaneIsland/Kit/KitEnvironment.h"

#include <QAbstractButton>

#include <functional>
#include <memory>
#include <optional>

namespace corvane {

class Ticker;

class ActionButton : public QAbstractButton {
    Q_OBJECT
public:
    using Style = ActionButtonStyle;
    using Role = ActionButtonRole;
    using Appearance = ActionButtonAppearance;

    static constexpr double kDefaultDisabledOpacity = 0.55;

    // symbol: a glyph name or alias; one without a drawing leaves no image.
    ActionButton(const QString& title, const QString& symbol, std::function<void()> handler,
                 QWidget* parent, KitEnvironment environment);
    ActionButton(const QString& title, std::function<void()> handler, QWidget* parent,
                 KitEnvironment environment);
    ~ActionButton() override;

    // Style, role and selection repaint when changed; the other looks are the
    // caller's to repaint after the first display.
    Style style() const { return m_style; }
    void setStyle(Style style);
    Role role() const { return m_role; }
    void setRole(Role role);
    bool selected() const { return m_selected; }
    void setSelected(bool selected);

    double disabledOpacity = kDefaultDisabledOpacity;
    bool trailingCheck = false;
    bool showsDisclosure = false;
    double symbolSize = 14;
    double symbolGap = 4;
    double horizontalInset = 10;
    std::function<void()> contextHandler; // right click, instead of a context menu
    std::function<void(bool)> onFocus;    // told when keyboard focus comes and goes
    std::optional<QString> corvaneHint;

    void setHandler(std::function<void()> handler) { m_handler = std::move(handler); }
    void setImage(std::optional<IslandImage> image);
    const std::optional<IslandImage>& image() const { return m_image; }
    ImagePosition imagePosition() const { return m_imagePosition; }
    void setImagePosition(ImagePosition position);
    bool leftAligned() const { return m_leftAligned; }
    void setLeftAligned(bool left);
    std::optional<QColor> contentTint() const { return m_contentTint; }
    void setContentTint(std::optional<QColor> tint);

    // Hides the hint, then runs the handler. A click comes here.
    void invoke();

    ActionButtonAppearance targetAppearance(bool hovered, bool pressed, bool focused, bool opaque) const;
    // Steps the colour motion towards these colours and answers what to draw now.
    IslandControlColors animatedColors(const QColor& fill, const QColor& ink, const QColor& gloss);
    ActionButtonLayout currentLayout() const;

    bool isHovered() const { return m_hovered; }
    bool isFocusedInWindow() const;
    bool colorTickerRunning() const;
    const IslandControlMotion& colorMotion() const { return m_colorMotion; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void leftWindow();
    bool inWindow() const;
    void startColorTicker();
    // Tells onFocus and the hint when the window's focused widget became or
    // stopped being this button.
    void syncFirstResponder();
    void drawCompleteOval(QPainter& p, const ActionButtonLayout& layout, bool hovered, double factor) const;
    void drawFrame(QPainter& p, const ActionButtonLayout& layout, const Appearance& look, const QColor& fill,
                   const QColor& border, const QColor& gloss, double factor) const;
    void drawLeadingGlyph(QPainter& p, const ActionButtonLayout& layout, const QColor& ink) const;
    void drawTrailingGlyph(QPainter& p, const ActionButtonLayout& layout, const QColor& ink) const;

    KitEnvironment m_environment;
    std::function<void()> m_handler;
    Style m_style = Style::secondary;
    Role m_role = Role::none;
    bool m_selected = false;
    bool m_hovered = false;
    bool m_firstResponder = false; // the window's focused widget, told to onFocus
    bool m_leftAligned = false;
    std::optional<IslandImage> m_image;
    ImagePosition m_imagePosition = ImagePosition::noImage;
    std::optional<QColor> m_contentTint;
    IslandControlMotion m_colorMotion;
    std::unique_ptr<Ticker> m_colorTicker;
};

// Colour motion durations by style: none for fileAction, 0.15 s eased out for
// the work-file chips, 0.16 s on the control curve for the rest.
double colorMotionDuration(ActionButtonStyle style);
IslandControlCurve colorMotionCurve(ActionButtonStyle style);

} // namespace corvane
