#pragma once
// The component's errors, in the one failure form. ComponentError has four
// fixed cases whose position is their code; ComponentMessageError is an error
// built from a text, in the domain "CorvaneComponent" (code 1, or 2 for the
// capture-preparation refusal).

#include "platform/Error.h"

#include <string>
#include <string_view>

namespace corvane {

class ComponentError : public Error {
public:
    enum class Kind { closed, missingCapture, editorOpen, invalidConfiguration };

    explicit ComponentError(Kind kind);
    Kind kind() const { return static_cast<Kind>(code()); }
    static constexpr std::string_view domain() { return "CorvaneComponent.ComponentError"; }
    std::string description() const { return text(); }
};

class ComponentMessageError : public Error {
public:
    ComponentMessageError(int code, std::string text) : Error(std::string(domain()), code, std::move(text)) {}
    static constexpr std::string_view domain() { return "CorvaneComponent"; }
    const std::string& description() const { return text(); }
};

namespace component_text {
inline constexpr const char* kClosed = "组件正在关闭或已经关闭。";
inline constexpr const char* kMissingCapture = "截图记录不存在或已撤销。";
inline constexpr const char* kEditorOpen = "请先关闭需求编辑窗口，再删除截图。";
inline constexpr const char* kInvalidConfiguration = "数据目录必须为本机目录，通知时间必须为有限非负数。";
inline constexpr const char* kManagerOpen = "请先完成或关闭物料管理窗口，再开始截图";
inline constexpr const char* kComponentGone = "截图组件已关闭。";
inline constexpr const char* kInterruptedByClose = "组件关闭，识别已中断，可重试。";
// Put before the resource lookup's own text in the start-up warnings.
inline constexpr const char* kResourcesMissing = "截图组件的资源文件缺失，页面、规则脚本和文字识别无法使用，请重新安装：";
} // namespace component_text

} // namespace corvane
