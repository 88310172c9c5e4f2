#pragma once
// The display and motion options the island honours. Linux desktops expose some
// of them (GNOME's animation switch and high-contrast mode); what a desktop does
// not expose answers false. Main thread only.

#include <functional>
#include <memory>
#include <vector>

namespace corvane {

class AccessibilitySettings {
public:
    virtual ~AccessibilitySettings() = default;
    virtual bool reduceTransparency() const = 0;
    virtual bool increaseContrast() const = 0;
    virtual bool reduceMotion() const = 0;

    // Solid instead of translucent materials: either display option asks for it.
    bool prefersOpaque() const { return reduceTransparency() || increaseContrast(); }

    // Called on the main thread after any of the answers changed. Returns a
    // token for unsubscribe().
    int subscribe(std::function<void()> onChange);
    void unsubscribe(int token);

protected:
    void notifyChanged();

private:
    struct Subscriber {
        int token;
        std::function<void()> onChange;
    };
    std::vector<Subscriber> m_subscribers;
    int m_nextToken = 1;
};

// Fixed answers that the owner may change; tests use it in place of the desktop.
class FixedAccessibilitySettings final : public AccessibilitySettings {
public:
    bool reduceTransparency() const override { return m_reduceTransparency; }
    bool increaseContrast() const override { return m_increaseContrast; }
    bool reduceMotion() const override { return m_reduceMotion; }
    void set(bool reduceTransparency, bool increaseContrast, bool reduceMotion);
    void setReduceMotion(bool on) { set(m_reduceTransparency, m_increaseContrast, on); }
    void setIncreaseContrast(bool on) { set(m_reduceTransparency, on, m_reduceMotion); }
    void setReduceTransparency(bool on) { set(on, m_increaseContrast, m_reduceMotion); }

private:
    bool m_reduceTransparency = false;
    bool m_increaseContrast = false;
    bool m_reduceMotion = false;
};

// The desktop's answers: GNOME's "enable-animations" (off = reduce motion) and
// "high-contrast" through GSettings when those schemas are installed, and a
// high-contrast GTK_THEME. No Linux desktop has a reduce-transparency switch.
class SystemAccessibilitySettings final : public AccessibilitySettings {
public:
    SystemAccessibilitySettings();
    ~SystemAccessibilitySettings() override;
    bool reduceTransparency() const override { return false; }
    bool increaseContrast() const override;
    bool reduceMotion() const override;
    // Tells the subscribers; called when the desktop reports a change.
    void desktopChanged();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace corvane
