/*
 * Turns a catalogue document into rows that remember their source line, and checks the game's own
 * catalogue by converting each row and looking up what it refers to. Faults of form stop
 * ReadCatalogue at the first one, while faults of content are gathered over all rows and thrown
 * together. The ids are collected in a first pass, so a row may depend on an item that stands
 * further down.
 */
#include "game/items/item_catalogue.h"

#include <pugixml.hpp>

#include "engine/render/texture.h"
#include "game/items/item_data.h"
#include "game/items/item_effects.h"
#include "game/items/item_records.h"
#include "game/items/items_manager.h"
#include "game/items/weapon_data.h"

namespace {

/// The line of each offset asked for, counted on from the last one: the rows come in the order of the text, so the
/// whole catalogue is counted through once, not once for each row.
class LineCounter {
public:
    explicit LineCounter(const std::string& text) : text(text) {}

    int At(std::ptrdiff_t offset) {
        const std::ptrdiff_t end = std::clamp<std::ptrdiff_t>(offset, 0, Count(text));
        if (end < counted) {
            counted = 0;
            line = 1;
        }
        line += static_cast<int>(std::count(text.begin() + counted, text.begin() + end, '\n'));
        counted = end;
        return line;
    }

private:
    // Held by reference, so the text must outlive the counter.
    const std::string& text;
    std::ptrdiff_t counted = 0;
    int line = 1;
};

int LineAt(const std::string& text, std::ptrdiff_t offset) {
    return LineCounter(text).At(offset);
}

// An element of another name counts as a group and is searched at any depth. An Item inside an
// Item is taken as a column of the outer one.
void ReadRows(const TextResource& document, pugi::xml_node node, std::vector<CatalogueRow>& rows, LineCounter& lines) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string_view(child.name()) != "Item") {
            ReadRows(document, child, rows, lines);
            continue;
        }
        // The reference stays valid while the columns are read, because nothing else is added to
        // the vector until this row is done.
        CatalogueRow& row = rows.emplace_back();
        row.line = lines.At(child.offset_debug());
        for (pugi::xml_node column : child.children()) {
            // The parser's default options drop comments and blank text, so those may stand
            // between columns; stray text ends up here.
            if (column.type() != pugi::node_element) {
                throw ContentError(document.file, lines.At(column.offset_debug()),
                                   "a catalogue row holds only its columns");
            }
            if (!row.columns.TryAdd(column.name(), column.child_value())) {
                throw ContentError(document.file, lines.At(column.offset_debug()),
                                   fmt::format("the column {} is there twice", column.name()));
            }
        }
        if (!row.columns.Contains("Id")) throw ContentError(document.file, row.line, "a catalogue row has no Id");
    }
}

}  // namespace

std::vector<CatalogueRow> ReadCatalogue(const TextResource& document) {
    pugi::xml_document xml;
    const pugi::xml_parse_result result = xml.load_buffer(document.text.data(), document.text.size());
    if (!result) throw ContentError(document.file, LineAt(document.text, result.offset), result.description());
    std::vector<CatalogueRow> rows;
    LineCounter lines(document.text);
    ReadRows(document, xml.root(), rows, lines);
    return rows;
}

namespace {

/// Converts every column of the records that the row asks for, as the factory would.
void CheckRow(const CatalogueRow& row, const OrderedMap<std::string, int>& ids, std::vector<std::string>& faults,
              const std::string& file) {
    // At("Id") can be relied on, since ReadRows refuses a row without one.
    const auto fault = [&](std::string_view what) {
        faults.push_back(fmt::format("{}:{}: {}: {}", file, row.line, row.columns.At("Id"), what));
    };
    // A value that fails to convert throws, which ends the checks of this row with one fault; the
    // next row is still checked.
    try {
        ItemData data;
        data.SetupMatrixData(row.columns);
        if (data.templateId == ItemData::TemplateIdEnum::None) fault("it has no PrefabId");
        if (data.quantity < 1) fault("its Quantity is below 1");
        if (data.hasAttrition) {
            AttritionData attrition;
            attrition.SetupMatrixData(row.columns);
            // Written as a negation so that a NaN, which compares false with everything, is
            // reported too.
            if (!(attrition.durability > 0)) fault("its Durability is not above 0");
        }
        if (data.hasEffect) {
            EffectData effect;
            effect.SetupMatrixData(row.columns);
            if (effect.effectId != "None" &&
                !ItemEffects::EffectsDoFunc().Contains(std::string_view(effect.effectId))) {
                fault(fmt::format("there is no effect {}", effect.effectId));
            }
        }
        if (data.hasDependence) {
            DependenceData dependence;
            dependence.SetupMatrixData(row.columns);
            if (!ids.Contains(dependence.dependenceItemId)) {
                fault(fmt::format("there is no item {} to depend on", dependence.dependenceItemId));
            }
        }
        // These records are built for their conversions alone: a bad column throws, and the result
        // is dropped.
        if (data.hasWeapon) WeaponData().SetupMatrixData(row.columns);
        if (data.hasExtraSlots) ExtraSlotsData().SetupMatrixData(row.columns);
        if (data.hasKeyLogicActivation) KeyLogicActivationData().SetupMatrixData(row.columns);
        // The icon may lie in the folder of the type or in that of the subtype; a fault needs both
        // to fail.
        if (!Resource<Texture>::Find(fmt::format("Items/{}/{}", EnumName(data.type), data.spriteIconName)) &&
            !Resource<Texture>::Find(fmt::format("Items/{}/{}", EnumName(data.subtype), data.spriteIconName))) {
            fault(fmt::format("there is no icon {}", data.spriteIconName));
        }
    } catch (const std::exception& error) {
        fault(error.what());
    }
}

}  // namespace

void CheckItemCatalogue() {
    // A content folder without items has nothing here to check.
    const Resource<TextResource> document = Resource<TextResource>::Find(ItemsManager::DEFAULT_CATALOGUE);
    if (!document) return;
    const std::vector<CatalogueRow> rows = ReadCatalogue(*document);
    std::vector<std::string> faults;
    OrderedMap<std::string, int> ids;
    for (const CatalogueRow& row : rows) {
        // The first row keeps the id, and the fault names the line of the later one. Both rows
        // still go through CheckRow.
        if (!ids.TryAdd(row.columns.At("Id"), row.line)) {
            faults.push_back(
                fmt::format("{}:{}: the item id {} is there twice", document->file, row.line, row.columns.At("Id")));
        }
    }
    for (const CatalogueRow& row : rows) CheckRow(row, ids, faults, document->file);
    if (!faults.empty()) throw ContentError(faults);
}
