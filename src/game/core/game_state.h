#pragma once

/// Which scene the game is in or on its way to. It lasts for the whole run: `Service<GameState>().state`.
class GameState {
public:
    /// Each name is the name of a scene. Saves hold the names and designer data the numbers, so both are fixed.
    enum class STATE {
        SplashScreen,
        START_MENU,
        SETTINGS,
        NEWGAME_MENU,
        LOADGAME_MENU,
        CREDITS,
        MODE_SELECTION,
        LOADING,
        GAME_ADVENTUREMODE,
        DuelMode,
        PAUSE,
        IN_GAME,
        VILLAGE,
        COUNTRY_SIDE,
        Level_A_ZudCastle,
        Level_A_Intro,
        Level_B_Kaihin,
        Level_X1_Nightmare,
        Level_001,
        Level_002,
        Level_003,
        Level_004,
        Level_005,
        Level_006,
        Level_007,
        Level_008,
        Level_009,
        Demo_Menu,
        Demo_Village,
        Demo_Castle,
        Demo_Powerfull,
        Demo_Budha,
        Demo_Intro,
        Demo_CountrysideC,
        Sandbox_Level_1,
        Sandbox_AI,
        Menu,
        Level_C_Aioi,
        Level_D_Tatsu,
        Level_E_Shiso,
        Level_Trail_A,
        Level_F_Fuku,
        Sandbox_Weapons,
        Level_X1_Intro,
        Cutscene,
        Level_A_ZudCastle_2,
        Level_A_ZudCastle_Nightmare,
        Cutscene_Nightmare,
        Level_001_Playtest,
        Level_002_Playtest,
        AllEvents,
        None,
        Level_A_ZudCastle_NEW,
        Level_000a_Forest,
        Level_000b_Castle,
        Arena_Mode,
        Battle_Grounds,
        Zud_Dojo,
        Level_X2_Nightmare,
        WorldMap,
        Cutscene_1_Opening,
        Cutscene_2_Awakening,
        Cutscene_3_Ozaren,
        Cutscene_4_Nightmare,
        Cutscene_5_Rescue,
        Cutscene_6_Nightmare,
        Level_010,
        Level_X3_Nightmare,
    };

    static void changeState(STATE s);
    static bool IsPaused();

    STATE state = STATE::SplashScreen;         // the scene to load next, or the one now loaded
    STATE currentState = STATE::SplashScreen;  // the playable level now running
    STATE lastState = STATE::SplashScreen;     // `state` before the last `changeState`
};
