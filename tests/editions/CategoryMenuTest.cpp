// The browser's category menu in both numberings: every leaf selects the category and entry its
// menu path names, no command id is used twice in one menu, and the labels differ where the
// editions differ.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "editions/common/CategoryMenu.h"
#include "platform/ui/Resources.h"
#include "shell/app/ShellIds.h"

namespace {

std::string Narrow(const char16_t* text)
{
    std::string out;
    for (const char16_t* p = text; p && *p; ++p)
        out.push_back(static_cast<char>(*p));
    return out;
}

// A menu label without its mnemonic mark and without the shortcut after the tab; a displayed
// ampersand stays "&&" as stored.
std::string Shown(const char16_t* text)
{
    const std::string label = Narrow(text);
    std::string shown;
    for (std::size_t i = 0; i < label.size() && label[i] != '\t'; ++i) {
        if (label[i] == '&' && i + 1 < label.size() && label[i + 1] == '&')
            shown += label[i++];
        if (label[i] != '&' || (!shown.empty() && shown.back() == '&'))
            shown += label[i];
    }
    return shown;
}

// The shortcut after the tab, empty when none.
std::string KeyOf(const char16_t* text)
{
    const std::string label = Narrow(text);
    const std::size_t tab = label.find('\t');
    return tab == std::string::npos ? std::string() : label.substr(tab + 1);
}

// Menu path "Popup/Label" (labels as shown) -> the entry of the registered menu.
std::map<std::string, const MenuEntry*> EntriesOf(const MenuTemplate& menu)
{
    std::map<std::string, const MenuEntry*> leaves;
    std::vector<std::string> path;
    for (const MenuEntry& entry : menu.entries) {
        if (entry.kind == MenuEntryKind::PopupBegin)
            path.push_back(Shown(entry.text));
        else if (entry.kind == MenuEntryKind::PopupEnd)
            path.pop_back();
        else if (entry.kind == MenuEntryKind::Command) {
            std::string key;
            for (const std::string& part : path)
                key += part + "/";
            leaves[key + Shown(entry.text)] = &entry;
        }
    }
    return leaves;
}

// Menu path -> command id of the registered menu.
std::map<std::string, int> LeavesOf(const MenuTemplate& menu)
{
    std::map<std::string, int> leaves;
    for (const auto& [path, entry] : EntriesOf(menu))
        leaves[path] = entry->id;
    return leaves;
}

struct NumberingCase {
    CategoryNumbering numbering;
    int favorites;
    const char* dateLabel;
    int basicAll, lodgingCheckIn, questionsWhoWhich;
};

const NumberingCase kNumberings[] = {
    {CategoryNumbering::Chinese, 32857, "Category/Basic/Date && Time", 32791, 32826, 32856},
    {CategoryNumbering::JapaneseKorean, 32855, "Category/Basic/Date && Time", 32811, 32824, 32854},
};

TEST(CategoryMenuTest, LeavesSelectTheirCategoryAndEntry)
{
    for (const NumberingCase& c : kNumberings) {
        const auto commands = GetCategoryCommands(c.numbering);
        EXPECT_EQ(59u, commands.size());
        std::map<int, const CategoryCommand*> byId;
        for (const CategoryCommand& command : commands) {
            EXPECT_TRUE(byId.emplace(command.commandId, &command).second) << "id used twice: " << command.commandId;
        }
        EXPECT_EQ(c.favorites, GetFavoritesCommand(c.numbering));
        EXPECT_FALSE(byId.count(c.favorites));

        const struct {
            int id;
            const char* category;
            int entry;
        } expectations[] = {
            {c.basicAll, "Basic", 0},
            {c.lodgingCheckIn, "Lodging", 3},  // not next to "At hotel" in the Chinese numbering
            {c.questionsWhoWhich, "Questions", 5},
        };
        for (const auto& e : expectations) {
            ASSERT_TRUE(byId.count(e.id)) << e.id;
            EXPECT_EQ(e.category, Narrow(byId[e.id]->categoryName));
            EXPECT_EQ(e.entry, byId[e.id]->subCategoryEntry);
        }
        // Every entry of one category counts up from "All" in menu order.
        std::map<std::string, int> next;
        for (const CategoryCommand& command : commands) {
            const std::string name = Narrow(command.categoryName);
            EXPECT_EQ(next[name], command.subCategoryEntry) << name;
            next[name] = command.subCategoryEntry + 1;
        }
        EXPECT_EQ(5, next["Shopping and Services"]);
        EXPECT_EQ(11, next["Travel"]);
    }
}

TEST(CategoryMenuTest, RegisteredMenusDifferOnlyInTheFavoritesTool)
{
    for (const NumberingCase& c : kNumberings) {
        ClearResources();
        RegisterBrowserMenus(c.numbering, 201, 202);
        const MenuTemplate* normal = FindMenu(201);
        const MenuTemplate* favorites = FindMenu(202);
        ASSERT_TRUE(normal && favorites);
        std::map<std::string, int> normalLeaves = LeavesOf(*normal);
        std::map<std::string, int> favoriteLeaves = LeavesOf(*favorites);

        EXPECT_EQ(ID_ADD_FAVORITE, normalLeaves["Tools/Add to favorites"]);
        EXPECT_EQ(ID_DELETE_FAVORITE, favoriteLeaves["Tools/Delete from favorites"]);
        normalLeaves.erase("Tools/Add to favorites");
        favoriteLeaves.erase("Tools/Delete from favorites");
        EXPECT_EQ(normalLeaves, favoriteLeaves);

        EXPECT_EQ(ID_SEARCH, normalLeaves["Tools/Search"]);
        EXPECT_EQ(ID_HELP, normalLeaves["Tools/Help"]);
        EXPECT_EQ(ID_ABOUT, normalLeaves["Tools/About"]);
        EXPECT_EQ(c.favorites, normalLeaves["Category/Favorites"]);
        EXPECT_EQ(1u, normalLeaves.count(c.dateLabel)) << c.dateLabel;
        EXPECT_EQ(1u, normalLeaves.count("Category/Travel/Loss && Damage"));
        EXPECT_EQ(1u, normalLeaves.count("Category/Shopping/Banking"));
        // The command of every leaf is the one the shell dispatches.
        std::set<int> dispatched;
        for (const CategoryCommand& command : GetCategoryCommands(c.numbering))
            dispatched.insert(command.commandId);
        int categoryLeaves = 0;
        for (const auto& [path, id] : normalLeaves) {
            if (path.rfind("Category/", 0) == 0 && path != "Category/Favorites") {
                ++categoryLeaves;
                EXPECT_TRUE(dispatched.count(id)) << path;
            }
        }
        EXPECT_EQ(59, categoryLeaves);
    }
    ClearResources();
}

// The keyboard's way into the menus: "Category" and "Tools" open by their letters, each Tools
// item and each category popup has a letter of its own, and the Tools commands carry the keys
// that choose them from anywhere on the screen.
TEST(CategoryMenuTest, MenusCarryMnemonicsAndShortcuts)
{
    ClearResources();
    RegisterBrowserMenus(CategoryNumbering::Chinese, 201, 202);
    const MenuTemplate* normal = FindMenu(201);
    const MenuTemplate* favorites = FindMenu(202);
    ASSERT_TRUE(normal && favorites);

    std::set<char> barLetters;
    std::map<std::string, std::set<char>> popupLetters;
    std::vector<std::string> path;
    for (const MenuEntry& entry : normal->entries) {
        if (entry.kind == MenuEntryKind::PopupEnd) {
            path.pop_back();
            continue;
        }
        if (entry.kind == MenuEntryKind::Separator)
            continue;
        const std::string label = Narrow(entry.text);
        const std::size_t mark = label.find('&');
        const bool nested = path.size() > 1 && path[0] == "Category";
        if (!nested) {
            // The bar's buttons and the items of the two popups each name a letter of their own.
            ASSERT_NE(std::string::npos, mark) << label;
            const char letter = static_cast<char>(std::tolower(label[mark + 1]));
            std::set<char>& letters = path.empty() ? barLetters : popupLetters[path.back()];
            EXPECT_TRUE(letters.insert(letter).second) << "letter used twice: " << label;
        }
        if (entry.kind == MenuEntryKind::PopupBegin)
            path.push_back(Shown(entry.text));
    }
    EXPECT_EQ(2u, barLetters.size());
    EXPECT_EQ(11u, popupLetters["Category"].size());
    EXPECT_EQ(4u, popupLetters["Tools"].size());

    const struct {
        const MenuTemplate* menu;
        const char* path;
        const char* key;
    } keys[] = {
        {normal, "Tools/Add to favorites", "Ctrl+D"},
        {favorites, "Tools/Delete from favorites", "Del"},
        {normal, "Tools/Search", "Ctrl+F"},
        {favorites, "Tools/Search", "Ctrl+F"},
        {normal, "Tools/Help", "F1"},
        {normal, "Tools/About", ""},
    };
    for (const auto& k : keys) {
        const auto entries = EntriesOf(*k.menu);
        const auto found = entries.find(k.path);
        ASSERT_NE(entries.end(), found) << k.path;
        EXPECT_EQ(k.key, KeyOf(found->second->text)) << k.path;
    }
    ClearResources();
}

} // namespace
