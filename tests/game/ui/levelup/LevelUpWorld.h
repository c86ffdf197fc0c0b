#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/content/PopupsPrefab.h"
#include "game/content/TopBarPrefab.h"
#include "game/data/SaveDataService.h"
#include "game/framework/services/Service.h"
#include "game/framework/sound/SoundServicesWorld.h"
#include "game/framework/uimanager/PopupManager.h"
#include "game/ui/levelup/DescriptionItem.h"
#include "game/ui/levelup/LevelUpPopUp.h"
#include "game/ui/levelup/LevelUpPopUpVisual.h"
#include "game/ui/popups/Popups.h"
#include "game/utility/PopUpUtility.h"
#include "game/utility/UXUtility.h"
#include "game/utility/startup/GameInitialize.h"

namespace testing_support {

// The shipped services, tables and sounds with the store's popup root and top bar over a 1280 x 720 screen,
// the main music playing, stepped in 0.02 s frames.
class LevelUpWorld : public SoundServicesWorld {
protected:
    LevelUpWorld() {
        engine::Screen::SetResolution(1280, 720);
        GameInitialize::InitializePopUpTransitionSettings();
        Boot();
        manager = BuildPopups();
        // The top bar's level display is what opens the screen on a level gain.
        BuildTopBar();
        UXUtility::PlayBgm(0);
        Tick();
    }

    static PlayerSaveData& Player() {
        return *Vantor::Dravo::Runtime::Service::Get<SaveDataService>()->PlayerSaveData;
    }
    void Seconds(double seconds) { Tick(static_cast<int>(seconds / kTick + 0.5)); }

    // The screen as the scene holds it, made on first use.
    static LevelUpPopUp& Screen() { return *Popups::leveluppopup.Popup(); }
    static LevelUpPopUpVisual& Visual() { return *Screen().GetComponent<LevelUpPopUpVisual>(); }
    static std::string Badge() { return Visual().levelText->GetText(); }

    int TimesStacked() const {
        int count = 0;
        for (engine::GameObject* object : *manager) {
            count += object == &Screen().GetGameObject() ? 1 : 0;
        }
        return count;
    }
    static bool IsOpen() {
        engine::Component* top = nullptr;
        return PopUpUtility::GetPopUpAtTop(top) && top == &Screen();
    }

    // The texts of the unlock lines that show, top first.
    static std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const auto& item : Screen().descriptionItems) {
            if (item->GetGameObject().ActiveSelf()) {
                lines.push_back(item->descriptionText->GetText());
            }
        }
        return lines;
    }

    static void ClickOk() {
        const glm::vec2 at =
            Screen().CloseBtn()->GetGameObject().GetComponent<engine::RectTransform>()->ScreenRect().Center();
        engine::EventSystem::Current().SetPointer(at, true);
        engine::EventSystem::Current().SetPointer(at, false);
    }

    int Plays(const std::string& clip) {
        int count = 0;
        for (const auto& play : Recorder().Plays()) {
            count += play.key == clip ? 1 : 0;
        }
        return count;
    }

    Vantor::UIManager::Runtime::PopupManager* manager = nullptr;
};

}  // namespace testing_support
