#pragma once

#include <map>

#include "engine/core.h"
#include "game/core/utils/dictionary_utils.h"

/// The rows of one catalogue document: every `Item` element, with its children as columns.
struct CatalogueRow {
    StringDictionary columns;
    int line = 0;
};

/// Throws a `ContentError` when the document is malformed, or a row has no id or a column twice.
std::vector<CatalogueRow> ReadCatalogue(const TextResource& document);

/// For the content check: follows every value and reference of the game's catalogue and presets.
void CheckItemCatalogue();
