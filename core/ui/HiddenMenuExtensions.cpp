/*
 * Keeps the registered extensions in one static table and runs them by kind. Each Register
 * overload fills one function slot of an entry and passes it to Add, which checks it and replaces
 * an older entry of the same kind and name. The Invoke calls loop over the copy that Get returns,
 * so an extension may register or unregister others while it runs; the change counts from the next
 * call on.
 */
#include "core/ui/HiddenMenuExtensions.h"

#include "core/CoreReset.h"
#include "core/logging/QEVDebugExtensions.h"

#include <algorithm>

namespace QEV::Utility {

namespace {

    const char* KindName(HiddenMenuExtension kind)
    {
        switch (kind) {
        case HiddenMenuExtension::BuildInfo:
            return "BuildInfo";
        case HiddenMenuExtension::Utility:
            return "Utility";
        case HiddenMenuExtension::GUILine:
            return "GUILine";
        case HiddenMenuExtension::GUIBlock:
            return "GUIBlock";
        case HiddenMenuExtension::OnClosed:
            return "OnClosed";
        }
        // Reached only by a value outside the enumerators, such as a cast integer.
        return "unknown";
    }

    // The logging call sits inside the handler because the exception is current only there.
    // Nothing is rethrown, so the caller's loop goes on.
    template <class Call>
    void Guarded(const HiddenMenuExtensions::Entry& entry, Call&& call)
    {
        try {
            call();
        } catch (...) {
            QEVDebugExtensions::LogCurrentException(QEVDebug::Game,
                std::string("Hidden menu attach ") + KindName(entry.attribute.type) + " extension failed. Target: " + entry.name);
        }
    }

} // namespace

std::vector<HiddenMenuExtensions::Entry>& HiddenMenuExtensions::Table()
{
    // Built on first use, so a registration made during another file's static initialization
    // already finds a constructed table.
    static std::vector<Entry> table;
    return table;
}

bool HiddenMenuExtensions::Add(Entry entry, bool shapeFits)
{
    // A std::function made from a null function pointer is empty too, so it is refused here rather
    // than throwing when the menu calls it.
    bool empty = !entry.buildInfo && !entry.rect && !entry.guiBlock && !entry.onClosed;
    if (empty || !shapeFits) {
        std::string reason = empty ? std::string("no function") : std::string("its function does not fit the kind ") + KindName(entry.attribute.type);
        QEVDebugExtensions::Error(QEVDebug::Game, "Hidden menu extension \"" + entry.name + "\" refused: " + reason);
        return false;
    }
    // A refused entry has returned by now and leaves the table as it was.
    RegisterCoreResetHandler();
    std::vector<Entry>& table = Table();
    // At most one entry can match, since this is the only place that inserts. The replacement goes
    // to the end and so loses its old place among equal priorities: with A and B both at 0,
    // registering A again lists B, then A.
    auto same = std::find_if(table.begin(), table.end(), [&](const Entry& existing) {
        return existing.attribute.type == entry.attribute.type && existing.name == entry.name;
    });
    if (same != table.end())
        table.erase(same);
    table.push_back(std::move(entry));
    return true;
}

bool HiddenMenuExtensions::Register(HiddenMenuExtension kind, int priority, std::string name, BuildInfoMethod method)
{
    Entry entry { HiddenMenuExtensionAttribute(kind, priority), std::move(name), std::move(method), {}, {}, {} };
    return Add(std::move(entry), kind == HiddenMenuExtension::BuildInfo);
}

bool HiddenMenuExtensions::Register(HiddenMenuExtension kind, int priority, std::string name, RectMethod method)
{
    Entry entry { HiddenMenuExtensionAttribute(kind, priority), std::move(name), {}, std::move(method), {}, {} };
    return Add(std::move(entry), kind == HiddenMenuExtension::Utility || kind == HiddenMenuExtension::GUILine);
}

bool HiddenMenuExtensions::Register(HiddenMenuExtension kind, int priority, std::string name, GUIBlockMethod method)
{
    Entry entry { HiddenMenuExtensionAttribute(kind, priority), std::move(name), {}, {}, std::move(method), {} };
    return Add(std::move(entry), kind == HiddenMenuExtension::GUIBlock);
}

bool HiddenMenuExtensions::Register(HiddenMenuExtension kind, int priority, std::string name, OnClosedMethod method)
{
    Entry entry { HiddenMenuExtensionAttribute(kind, priority), std::move(name), {}, {}, {}, std::move(method) };
    return Add(std::move(entry), kind == HiddenMenuExtension::OnClosed);
}

bool HiddenMenuExtensions::Unregister(HiddenMenuExtension kind, std::string_view name)
{
    // The count is 0 or 1, because Add keeps kind and name unique.
    return std::erase_if(Table(), [&](const Entry& entry) { return entry.attribute.type == kind && entry.name == name; }) > 0;
}

void HiddenMenuExtensions::Clear()
{
    Table().clear();
}

std::vector<HiddenMenuExtensions::Entry> HiddenMenuExtensions::Get(HiddenMenuExtension kind)
{
    std::vector<Entry> entries;
    for (const Entry& entry : Table()) {
        if (entry.attribute.type == kind)
            entries.push_back(entry);
    }
    // The sort must be stable, as the table order is the registration order: A, B, C with
    // priorities 0, 5, 0 come out as B, A, C.
    std::stable_sort(entries.begin(), entries.end(),
        [](const Entry& a, const Entry& b) { return a.attribute.priority > b.attribute.priority; });
    return entries;
}

void HiddenMenuExtensions::InvokeBuildInfo(std::string& text)
{
    for (const Entry& entry : Get(HiddenMenuExtension::BuildInfo))
        Guarded(entry, [&] { entry.buildInfo(text); });
}

void HiddenMenuExtensions::InvokeRect(HiddenMenuExtension kind, Engine::RectTransform* rect)
{
    // Entries of the other kinds have an empty rect function; calling it would throw and log an
    // error for each entry.
    if (kind != HiddenMenuExtension::Utility && kind != HiddenMenuExtension::GUILine)
        return;
    for (const Entry& entry : Get(kind))
        Guarded(entry, [&] { entry.rect(rect); });
}

float HiddenMenuExtensions::InvokeGUIBlocks(Engine::RectTransform* content, float height)
{
    // The assignment happens only once the block has returned. From 100, a first block returning
    // 140 and a second that throws, the third still receives 140.
    for (const Entry& entry : Get(HiddenMenuExtension::GUIBlock))
        Guarded(entry, [&] { height = entry.guiBlock(content, height); });
    return height;
}

void HiddenMenuExtensions::InvokeOnClosed()
{
    for (const Entry& entry : Get(HiddenMenuExtension::OnClosed))
        Guarded(entry, [&] { entry.onClosed(); });
}

} // namespace QEV::Utility
