#pragma once

// The names of every analytics event and parameter, and the booster ids.

class AnalyticsParam {
public:
    static constexpr const char* GAMEPLAY_START = "gameplay_start";
    static constexpr const char* GAMEPLAY_WIN = "gameplay_win";
    static constexpr const char* GAMEPLAY_BOOSTER = "gameplay_booster";
    static constexpr const char* GAMEPLAY_USER = "gameplay_user";
    static constexpr const char* STATISTIC_LOAD_ADS_START = "statistic_load_start";
    static constexpr const char* STATISTIC_LOAD_ADS_CALL = "statistic_load_ads";
    static constexpr const char* STATISTIC_LOAD_ADS_SUCCESSS = "statistic_load_ads_success";
    static constexpr const char* STATISTIC_SHOW_ADS = "statistic_show_ads";
    static constexpr const char* STATISTIC_SHOW_ADS_SUCCESSS = "statistic_show_ads_success";
    static constexpr const char* STATISTIC_SHOW_ADS_FAIL = "statistic_show_ads_fail";
    static constexpr const char* STATISTIC_SHOW_ADS_TIMED_OUT = "statistic_show_ads_timed_out";
    static constexpr const char* STATISTIC_TUTORIAL = "statistic_tutorial";

    static constexpr const char* LEVEL_ID = "level_id";
    static constexpr const char* LEVEL_TIME = "level_time";
    static constexpr const char* BOOSTER_COUNT = "booster_count";
    static constexpr const char* BOOSTER_ID = "booster_id";
    static constexpr const char* USER_GENDER = "user_gender";
    static constexpr const char* USER_MAID = "user_maid";

    static constexpr int NORMAL_SHIP = 0;
    static constexpr int FAST_SHIP = 1;
    static constexpr int HIRE_STAFF = 2;
    static constexpr int HIRE_STAFF_ENERGY = 3;
    static constexpr int SET_PRICE = 4;
    static constexpr int SET_PRICE_ENERGY = 5;
    static constexpr int SHIP_ADS = 6;
    static constexpr int HIRE_STAFF_ADS = 7;
    static constexpr int PRICE_TAG_ADS = 8;
    static constexpr int DOUBLE_PROFIT = 9;
    static constexpr int AUTO_CASH = 10;
};
