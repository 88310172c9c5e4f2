/*
 * Holds the subscriber list for the display and motion options, and answers them from fixed values
 * or from the desktop. The desktop-backed class finds out once, at construction, which schemas and
 * keys exist, then reads the current value at each question. A GSettings "changed" signal goes
 * through desktopChanged() to notifyChanged(), which calls the subscribers. GTK_THEME is read from
 * the environment at each question and sends no notification of its own.
 */
#include <gio/gio.h> // before any Qt header: GIO uses "signals" as a name

#include "CorvaneIsland/Kit/AccessibilitySettings.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace corvane {

int AccessibilitySettings::subscribe(std::function<void()> onChange)
{
    // Tokens count up from 1 and are not handed out again, so a late unsubscribe cannot remove
    // someone else's entry.
    int token = m_nextToken++;
    m_subscribers.push_back({token, std::move(onChange)});
    return token;
}

void AccessibilitySettings::unsubscribe(int token)
{
    std::erase_if(m_subscribers, [token](const Subscriber& s) { return s.token == token; });
}

void AccessibilitySettings::notifyChanged()
{
    // A subscriber may unsubscribe while being told.
    auto copy = m_subscribers;
    // A subscriber added during this round is not in the copy and first hears of the next change.
    for (auto& s : copy) {
        if (s.onChange)
            s.onChange();
    }
}

void FixedAccessibilitySettings::set(bool reduceTransparency, bool increaseContrast, bool reduceMotion)
{
    // Compared before the fields are overwritten; setting the same three values again tells
    // nobody.
    bool changed = reduceTransparency != m_reduceTransparency || increaseContrast != m_increaseContrast
        || reduceMotion != m_reduceMotion;
    m_reduceTransparency = reduceTransparency;
    m_increaseContrast = increaseContrast;
    m_reduceMotion = reduceMotion;
    // One call however many options changed, and only after all three are stored, so a subscriber
    // that asks gets the new answers.
    if (changed)
        notifyChanged();
}

namespace {

bool highContrastGtkTheme()
{
    const char* theme = std::getenv("GTK_THEME");
    if (!theme)
        return false;
    std::string_view name(theme);
    // A case-sensitive match anywhere in the name: "HighContrastInverse" and
    // "Adwaita:high-contrast" both count.
    return name.find("HighContrast") != std::string_view::npos
        || name.find(":high-contrast") != std::string_view::npos;
}

} // namespace


namespace {

// A missing schema would abort inside g_settings_new, so look it up first.
GSettings* openSettings(const char* schemaId)
{
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source)
        return nullptr;
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, schemaId, TRUE);
    if (!schema)
        return nullptr;
    GSettings* settings = g_settings_new_full(schema, nullptr, nullptr);
    // The settings object keeps its own reference, so the one from the lookup is given back here.
    g_settings_schema_unref(schema);
    return settings;
}

bool hasKey(GSettings* settings, const char* key)
{
    if (!settings)
        return false;
    GSettingsSchema* schema = nullptr;
    // g_object_get hands out a new reference, which is released below.
    g_object_get(settings, "settings-schema", &schema, nullptr);
    bool has = schema && g_settings_schema_has_key(schema, key);
    if (schema)
        g_settings_schema_unref(schema);
    return has;
}

} // namespace

// Either pointer is null when its schema is not installed. A flag is true only with a non-null
// pointer and an existing key, so the getters test the flag alone; GLib aborts on reading a
// missing key.
struct SystemAccessibilitySettings::Impl {
    GSettings* interface = nullptr;
    GSettings* a11y = nullptr;
    bool hasAnimations = false;
    bool hasHighContrast = false;
};

static void onSettingsChanged(GSettings*, gchar*, gpointer owner)
{
    static_cast<SystemAccessibilitySettings*>(owner)->desktopChanged();
}

SystemAccessibilitySettings::SystemAccessibilitySettings() : m_impl(std::make_unique<Impl>())
{
    m_impl->interface = openSettings("org.gnome.desktop.interface");
    m_impl->a11y = openSettings("org.gnome.desktop.a11y.interface");
    m_impl->hasAnimations = hasKey(m_impl->interface, "enable-animations");
    m_impl->hasHighContrast = hasKey(m_impl->a11y, "high-contrast");
    // Delivered by the GLib main loop, which Qt's event dispatcher runs on Linux.
    for (GSettings* settings : {m_impl->interface, m_impl->a11y}) {
        if (settings)
            g_signal_connect(settings, "changed", G_CALLBACK(onSettingsChanged), this);
    }
}

SystemAccessibilitySettings::~SystemAccessibilitySettings()
{
    for (GSettings* settings : {m_impl->interface, m_impl->a11y}) {
        if (settings) {
            // The handlers hold a bare pointer to this object, so they go before the reference
            // does.
            g_signal_handlers_disconnect_by_data(settings, this);
            g_object_unref(settings);
        }
    }
}

void SystemAccessibilitySettings::desktopChanged() { notifyChanged(); }

bool SystemAccessibilitySettings::increaseContrast() const
{
    if (m_impl->hasHighContrast && g_settings_get_boolean(m_impl->a11y, "high-contrast"))
        return true;
    return highContrastGtkTheme();
}

bool SystemAccessibilitySettings::reduceMotion() const
{
    // The key has the opposite sense: animations off means reduce motion. Without the key the
    // answer is false.
    return m_impl->hasAnimations && !g_settings_get_boolean(m_impl->interface, "enable-animations");
}


} // namespace corvane
