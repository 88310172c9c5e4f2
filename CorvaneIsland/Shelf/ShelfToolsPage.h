/*
 * Describes one dialog page as a plain value: a kind plus the data that kind needs. The factories
 * start from of() and move their arguments into the matching fields, leaving the rest empty.
 * ShelfToolsController keeps one such value and chooses its renderer by the kind.
 */
#pragma once
// The pages of the shelf tools dialog and what each carries.

#include "island-core/FileShelfStore.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace corvane {

struct ShelfToolsPage {
    // A new kind also needs a case in ShelfToolsController::render().
    enum class Kind { clean, result, copy, stagedInfo, linkInfo, message, link, discard, storage, recommend, working };

    // A default-made page is the storage page, which carries no data.
    Kind kind = Kind::storage;
    std::vector<std::string> ids;          // clean
    std::vector<ShelfTrashResult> results; // result
    std::vector<ShelfItem> items;          // result
    std::optional<ShelfItem> item;         // copy, stagedInfo, linkInfo
    QString title;                         // message
    QString text;                          // message

    // Enough alone for kinds without data, such as discard.
    static ShelfToolsPage of(Kind kind)
    {
        ShelfToolsPage page;
        page.kind = kind;
        return page;
    }
    static ShelfToolsPage clean(std::vector<std::string> ids)
    {
        ShelfToolsPage page = of(Kind::clean);
        page.ids = std::move(ids);
        return page;
    }
    static ShelfToolsPage result(std::vector<ShelfTrashResult> results, std::vector<ShelfItem> items)
    {
        ShelfToolsPage page = of(Kind::result);
        page.results = std::move(results);
        page.items = std::move(items);
        return page;
    }
    // The kind isn't checked; it should be one of the three that use item.
    static ShelfToolsPage withItem(Kind kind, ShelfItem item)
    {
        ShelfToolsPage page = of(kind);
        page.item = std::move(item);
        return page;
    }
    static ShelfToolsPage message(QString title, QString text)
    {
        ShelfToolsPage page = of(Kind::message);
        page.title = std::move(title);
        page.text = std::move(text);
        return page;
    }
};

} // namespace corvane
