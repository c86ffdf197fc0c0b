#pragma once

// The game's scene names. Which one the build opens first is build data.
struct SceneLoaderConstant {
    static constexpr const char* SceneName_Loading = "LoadingScene";
    static constexpr const char* SceneName_Home = "HomeScene";
    static constexpr const char* SceneName_Game = "Store1Scene";
    static constexpr const char* SceneName_InnerLoad = "InnerLoadingScene";
};
