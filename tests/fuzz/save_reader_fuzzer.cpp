// Feeds the save reader arbitrary files. It may refuse one by throwing; it may not crash, hang or leak.

#include <cstdlib>

#include "engine/core.h"
#include "game/persistence/persistence_manager.h"
#include "game/persistence/save_repair.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const Log::Capture silence([](Log::Level, std::string_view) {});
    static const World world;

    PersistenceStateData record;
    try {
        record = PersistenceManager::ReadStoredText({reinterpret_cast<const char*>(bytes), size});
        RepairOldSave(record, std::array{3, 6, 10});
    } catch (const std::exception&) {
        return 0;
    }

    // Whatever was loaded is saved again sooner or later, and that file has to be well formed.
    if (!XmlUtils::TryParse(record.ToXmlText())) std::abort();
    return 0;
}
