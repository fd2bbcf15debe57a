/*
 * Holds the element names of the save as compile-time strings. PersistenceStateData inherits them,
 * and both the writer and the reader take them from here, so the two use the same spelling. Below
 * the document element, a name with Root at its start opens a section; other names are looked up
 * only inside their section or entry, which lets the same text serve in several. A changed text
 * makes older files read as if the element were absent.
 */
#pragma once

/// The element names of the save. Stored files depend on every letter, so none may be corrected.
struct SaveElementNames {
    // The element around all sections. A document without it cannot be loaded, as PopulateData
    // throws.
    static constexpr char ROOT_DATA[] = "RootData";

    static constexpr char ROOT_PERSISTENCE_MANAGER[] = "RootPersistenceManager";
    static constexpr char IS_DEFAULT_STATE_DATA[] = "isDefaultStateData";
    static constexpr char PERSISTENCE_STATE_DATA_VERSION[] = "persistenceStateDataVersion";
    // Constant and text order their words differently; only the text reaches the file.
    static constexpr char TOTAL_PLAYED_TIME[] = "totalTimePlayed";
    static constexpr char CREATION_DATE[] = "creationDate";
    static constexpr char MODIFICATION_DATE[] = "modificationDate";
    static constexpr char GAME_VERSION_FIRST_DIGIT[] = "gameVersionFirstDigit";
    static constexpr char GAME_VERSION_SECOND_DIGIT[] = "gameVersionSecondDigit";
    static constexpr char GAME_VERSION_THIRD_DIGIT[] = "gameVersionThirdDigit";

    static constexpr char ROOT_GAME_MANAGER[] = "RootGameManager";
    static constexpr char TOTAL_EXPERIENCE[] = "totalExperience";
    static constexpr char LEVEL[] = "level";
    static constexpr char MON[] = "mon";
    static constexpr char POWERPOINTS[] = "powerPoints";
    static constexpr char SKILLPOINTS[] = "skillPoints";
    // The value stored here is currentHealth.
    static constexpr char CURRENT_KI[] = "currentKi";

    static constexpr char ROOT_SPAWN_MANAGER[] = "RootSpawnManager";
    static constexpr char SPAWN_POSITION_DATA[] = "spawnPositionData";

    static constexpr char ROOT_ACTIVE_EVENTS[] = "RootActiveEvents";
    static constexpr char EVENT[] = "Event";

    static constexpr char ROOT_KIPOWERS[] = "RootKiPowers";
    static constexpr char KIPOWER[] = "KiPower";
    // Shares its section with KiPower; the reader tells the two lists apart by name alone.
    static constexpr char EQUIPED_KIPOWER[] = "EquipedKiPower";

    static constexpr char ROOT_QUEST_BACKPACK[] = "RootQuestBackpack";
    static constexpr char ROOT_BACKPACK[] = "RootBackpack";
    static constexpr char ROOT_EQUIPMENT[] = "RootEquipment";
    static constexpr char ROOT_PLAYER_STORAGE[] = "RootPlayerStorage";
    // Used in four sections. In the quest backpack the element holds an id as text, in the other
    // three a record of child elements, or nothing for an empty slot.
    static constexpr char ITEM[] = "Item";
    // Also the mark of a filled slot: in the slot lists, an Item without this child reads as
    // empty. FindSlot compares its value.
    static constexpr char ITEM_ID[] = "Id";
    static constexpr char ITEM_QUANTITY[] = "Quantity";

    static constexpr char ROOT_SKILLS[] = "RootSkills";
    // One element per skill, despite the plural.
    static constexpr char UNLOCKED_SKILLS[] = "UnlockedSkills";
    // The order of the constants has no effect on the file; VisitSections writes QuickDraw before
    // this one.
    static constexpr char DEFLECT_ARROWS[] = "DeflectArrows";
    static constexpr char QUICK_DRAW[] = "QuickDraw";
    static constexpr char SWIMMING[] = "Swimming";
    static constexpr char LIGHTFOOTED[] = "Lightfooted";
    static constexpr char NIMBLE_LEGS[] = "NimbleLegs";

    static constexpr char ROOT_WORLD_MAP[] = "RootWorldMap";
    static constexpr char CURRENT_MAP_POINT[] = "currentMapPoint";
    static constexpr char NEXT_MAP_POINT[] = "nextMapPoint";
    static constexpr char CURRENT_STARS_GOAL[] = "currentStarsGoal";
    // XML names are case-sensitive, so the capital counts, though the three names above start in
    // lower case.
    static constexpr char KEYS[] = "Keys";
    static constexpr char MAP_POINT[] = "MapPoint";

    static constexpr char ROOT_STATISTICS[] = "RootStatistics";
    static constexpr char GAME_STATE_STATISTIC[] = "GameStateStatistic";
    // A child of each GameStateStatistic, next to the counters below.
    static constexpr char GAME_STATE[] = "GameState";
    static constexpr char ENEMY_COUNT[] = "EnemyCount";
    static constexpr char HAZARD_COUNT[] = "HazardCount";
    static constexpr char DESTROY_COUNT[] = "DestroyCount";
    static constexpr char RESCUE_COUNT[] = "RescueCount";
    static constexpr char COLLECT_COUNT[] = "CollectCount";
    static constexpr char SECRET_COUNT[] = "SecretCount";
    static constexpr char LEVEL_COMPLETED_COUNT[] = "LevelCompletedCount";
    static constexpr char BOSS_COUNT[] = "BossCount";
    static constexpr char FLAWLESS_COUNT[] = "FlawlessCount";
    static constexpr char STEALTH_COUNT[] = "StealthCount";
    static constexpr char RANGED_COUNT[] = "RangedCount";
    static constexpr char MELEE_COUNT[] = "MeleeCount";
    // The text breaks the pattern of the other counters, which end in Count.
    static constexpr char STRIKE_COUNTER_COUNT[] = "StrikeCounter";

    static constexpr char ROOT_ANALYTICS[] = "RootAnalytics";
    static constexpr char PLAYER_MONEY_LIFETIME_EARNED[] = "playerMoneyLifetimeEarned";
    static constexpr char PLAYER_MONEY_LIFETIME_SPENT[] = "playerMoneyLifetimeSpent";
    static constexpr char PLAYER_REAL_MONEY_LIFETIME_SPENT[] = "playerRealMoneyLifetimeSpent";

    static constexpr char ROOT_ENGAGEMENT[] = "RootEngagement";
    static constexpr char DAILY_REWARD_PREVIOUS_DATE_TIME[] = "DailyRewardPreviousDateTime";
    static constexpr char DAILY_REWARD_PREVIOUS_DAY[] = "DailyRewardPreviousDay";
    static constexpr char DAILY_REWARD_ITEMS_TOKEN[] = "DailyRewardItemsToken";

    static constexpr char ROOT_VENDORS[] = "RootVendors";
    static constexpr char VENDORS_LEVEL_DATA[] = "vendorsLevelData";

    static constexpr char ROOT_OPTIONS_MANAGER[] = "RootOptionsManager";
    // The constant ends in VALUE, the text does not.
    static constexpr char CURRENT_MASTER_VOLUME_VALUE[] = "currentMasterVolume";
    static constexpr char VIRTUALSTICK_ACTIVATED[] = "virtualStickActivated";

    static constexpr char ROOT_FACEBOOK_MANAGER[] = "RootFacebookManager";
    static constexpr char RECEIVED_FACEBOOK_REWARD[] = "receivedFacebookReward";
    static constexpr char RECEIVED_FACEBOOK_LIKE_REWARD[] = "receivedFacebookLikeReward";

    static constexpr char ROOT_TIMED_REWARD_MANAGER[] = "RootTimedRewardManager";
    static constexpr char LAST_TIME_SUPPLY_OPENNED[] = "lastTimeSupplyOpened";
    // Holds lastTimeTaskReset although the text says opened. It differs from the supply time above
    // in one word only, and that word keeps the two apart.
    static constexpr char LAST_TIME_TASK_RESET[] = "lastTimeTaskOpened";
    static constexpr char CURRENT_TASK_INDEX[] = "currentTaskIndex";
    static constexpr char CURRENT_TASK_DIFFICULTY[] = "currentTaskDifficulty";
    static constexpr char COMPLETED_TASK_STEPS[] = "completedTaskSteps";
    static constexpr char ALREADY_CLAIM_DAILY_TASK[] = "alreadyClaimDailyTask";
};
