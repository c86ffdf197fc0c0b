/*
 * Runs the opening of a carton's blind boxes. OnEnable resets the screen and SetTargetCartonBox
 * then fills it from the unopened boxes, in that order, since the reset hides the top icons and
 * zeroes the count. An open click draws and records the result first; the tap gauge and PlayReveal
 * merely present it. Skip draws the rest in one loop without the reveal. Both ways end in
 * CheckRemaining, which either offers the next box or shows the summary and then the close button.
 */
#include "game/ui/openblindbox/OpenBlindBoxPopUp.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "game/data/SaveDataService.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Item.h"
#include "game/framework/services/Service.h"
#include "game/ui/openblindbox/BlindBoxRandomizerUtility.h"
#include "game/ui/popups/ScreenAds.h"
#include "game/utility/PopUpUtility.h"
#include "game/utility/SkeletonAnimExtension.h"
#include "game/utility/UXUtility.h"

namespace {

SaveDataService* Saves() {
    return Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
}

const ItemData* ItemRow(int id) {
    const Item* items = Database::Get<Item>();
    return items ? items->GetRowByID(id) : nullptr;
}

// A missing row gives an empty icon, which hides a top slot.
std::string IconOf(const ItemData* row) {
    return row ? row->ShopIcon : std::string();
}

// Replaces the first match alone; text without the placeholder comes back unchanged.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    if (const auto at = text.find(from); at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

void OpenBlindBoxPopUp::Awake() {
    const auto listen = [this](const engine::Ref<engine::Button>& button,
                               void (OpenBlindBoxPopUp::*press)()) {
        if (button) {
            button->onClick.AddListener([this, press] { (this->*press)(); });
        }
    };
    listen(openBtn, &OpenBlindBoxPopUp::OnClickOpen);
    listen(skipBtn, &OpenBlindBoxPopUp::OnClickSkip);
    listen(fastOpenBtn, &OpenBlindBoxPopUp::OnClickFastOpen);
    listen(closeBtn, &OpenBlindBoxPopUp::OnClickClose);
}

void OpenBlindBoxPopUp::OnDestroy() {
    reveal.Kill();
    summaryShow.Kill();
}

void OpenBlindBoxPopUp::OnEnable() {
    const SaveDataService* saves = Saves();
    // Without save data, fast open counts as off.
    ShowFastOpenIcons(saves && saves->OtherSettingsData && saves->OtherSettingsData->FastOpenBlindBox());
    currentOpenIndex = 0;
    interactable = true;
    SetShown(openBtn, true);
    SetShown(skipBtn, true);
    SetGraphicShown(true);
    SetOpenedCanvasShown(false);
    // OnClickClose does not test interactable; hiding this button is what keeps the screen open
    // until the boxes are done.
    SetShown(closeBtn, false);
    ResetTopIcons();
    if (summary) {
        summary->ResetState();
    }
    if (fullScreenTapBtn) {
        fullScreenTapBtn->ResetState();
    }
}

void OpenBlindBoxPopUp::SetTargetCartonBox(engine::Ref<IBlindBoxCarton> box) {
    targetCartonBox = std::move(box);
    const std::vector<IBlindBox*> boxes = Unopened();
    if (boxes.empty()) {
        return;
    }
    // The total covers the boxes still unopened at this moment: a carton of 6 with 2 already open
    // starts at "Open 0/4" and uses four top icons.
    totalToOpen = static_cast<int>(boxes.size());
    ShowOpenText();

    const ItemData* first = boxes.front()->ItemData();
    if (first && blindBoxSpriteSelector) {
        blindBoxSpriteSelector->Apply(first->FaceTexture);
    }
    if (skeletonGraphic) {
        if (const auto appear = skeletonGraphic->SetAnimation(0, "appear", false)) {
            engine::Ref<engine::SkeletonAnimation> skeleton = skeletonGraphic;
            // The appear clip plays once and then hands over to the looping idle; the reference is
            // tested because the skeleton may be gone by then.
            appear->onComplete = [skeleton](engine::SkeletonTrackEntry&) {
                if (skeleton) {
                    skeleton->SetAnimation(0, "idle_close", true);
                }
            };
        }
    }
    // Item id + 1 is the product of the first weight, and its icon stands in the slots of all the
    // boxes until they are opened.
    const std::string icon = first ? IconOf(ItemRow(first->ID + 1)) : std::string();
    for (std::size_t i = 0; i < topMaskIcons.size(); ++i) {
        if (!topMaskIcons[i]) {
            continue;
        }
        if (i < boxes.size()) {
            topMaskIcons[i]->SetIcon(icon);
        } else {
            topMaskIcons[i]->GetGameObject().SetActive(false);
        }
    }
}

void OpenBlindBoxPopUp::OnClickOpen() {
    if (!interactable) {
        return;
    }
    const std::vector<IBlindBox*> boxes = Unopened();
    if (boxes.empty()) {
        return;
    }
    IBlindBox& box = *boxes.front();
    const ItemData* row = box.ItemData();
    int additional = -1;
    // A failed draw leaves before anything is changed, so the box stays unopened.
    if (!row || !BlindBoxRandomizerUtility::TryRandomize(row->ID, additional)) {
        return;
    }
    const int productID = row->ID + additional;
    const ItemData* product = ItemRow(productID);
    std::string icon = IconOf(product);

    // From here the result is fixed: box, summary and save data are updated before any animation,
    // so a reveal that is cut short loses nothing. The next click relies on the revealed box no
    // longer being returned by Unopened.
    box.Reveal(additional);
    if (summary) {
        summary->AddItem(icon, product ? product->Name : std::string(),
                         (product ? product->MarketPrice : 0.f) - row->MarketPrice);
    }
    if (SaveDataService* saves = Saves(); saves && saves->PackageSaveData && targetCartonBox) {
        saves->PackageSaveData->RevealItem(targetCartonBox->JsonID(), productID);
    }
    // The reveal needs the position of this box, so the old value is kept while the counter moves
    // on to the number opened.
    const int index = currentOpenIndex++;

    const SaveDataService* saves = Saves();
    // The setting is read at each click, so a toggle applies from the next open and leaves a gauge
    // already on screen as it is.
    if (saves && saves->OtherSettingsData && saves->OtherSettingsData->FastOpenBlindBox()) {
        PlayReveal(index, std::move(icon), additional);
        return;
    }
    SetShown(openBtn, false);
    SetGraphicShown(true);
    SetOpenedCanvasShown(false);
    if (fullScreenTapBtn) {
        // The gauge may wait for a long time; the reference lets its callback notice that the
        // screen has been destroyed meanwhile.
        engine::Ref<OpenBlindBoxPopUp> self(this);
        fullScreenTapBtn->Show([self, index, icon, additional] {
            if (self) {
                self->PlayReveal(index, icon, additional);
            }
        });
    }
}

void OpenBlindBoxPopUp::OnClickSkip() {
    if (!interactable) {
        return;
    }
    if (fullScreenTapBtn) {
        // Skip can be pressed while the gauge waits. Resetting it drops its callback, so the
        // waiting box's reveal does not start on top of the skip; that box was already recorded by
        // its click.
        fullScreenTapBtn->ResetState();
    }
    const std::vector<IBlindBox*> boxes = Unopened();
    if (boxes.empty()) {
        return;
    }
    std::vector<int> productIDs;
    for (IBlindBox* box : boxes) {
        const ItemData* row = box->ItemData();
        int additional = -1;
        if (!row || !BlindBoxRandomizerUtility::TryRandomize(row->ID, additional)) {
            // A box that cannot be drawn stays unopened and is left out of the saved list and the
            // count.
            continue;
        }
        const ItemData* product = ItemRow(row->ID + additional);
        box->Reveal(additional);
        if (summary) {
            summary->AddItem(IconOf(product), product ? product->Name : std::string(),
                             (product ? product->MarketPrice : 0.f) - row->MarketPrice);
        }
        productIDs.push_back(row->ID + additional);
        ++currentOpenIndex;
    }
    if (SaveDataService* saves = Saves(); saves && saves->PackageSaveData && targetCartonBox) {
        // The ids are saved in one call after the loop, not box by box as in OnClickOpen.
        saves->PackageSaveData->RevealAllPack(targetCartonBox->JsonID(), productIDs);
    }
    CheckRemaining();
}

void OpenBlindBoxPopUp::OnClickFastOpen() {
    SaveDataService* saves = Saves();
    if (!saves || !saves->OtherSettingsData) {
        return;
    }
    // The new state goes to the save data and the icons together, so both agree.
    const bool on = !saves->OtherSettingsData->FastOpenBlindBox();
    saves->OtherSettingsData->SetFastOpenBlindBoxState(on);
    ShowFastOpenIcons(on);
}

void OpenBlindBoxPopUp::OnClickClose() {
    ScreenAds::RequestInterAds();
    UXUtility::PlaySfx(CloseSound);
    PopUpUtility::Hide(*this);
}

std::vector<IBlindBox*> OpenBlindBoxPopUp::Unopened() const {
    std::vector<IBlindBox*> boxes;
    if (targetCartonBox) {
        targetCartonBox->TryGetAllBlindBoxes(boxes);
    }
    return boxes;
}

void OpenBlindBoxPopUp::ShowOpenText() {
    if (openBtnText) {
        // The first number is how many have been opened, not the one about to be: "Open 0/6" at
        // the start, "Open 1/6" after the first.
        openBtnText->SetText(Replace(Replace(OpenText, "{0}", std::to_string(currentOpenIndex)), "{1}",
                                     std::to_string(totalToOpen)));
    }
}

void OpenBlindBoxPopUp::ShowFastOpenIcons(bool on) {
    if (fastOpenEnableIcon) {
        fastOpenEnableIcon->SetActive(on);
    }
    if (fastOpenDisableIcon) {
        fastOpenDisableIcon->SetActive(!on);
    }
}

void OpenBlindBoxPopUp::SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) {
        button->GetGameObject().SetActive(shown);
    }
}

void OpenBlindBoxPopUp::SetGraphicShown(bool shown) {
    if (skeletonGraphic) {
        skeletonGraphic->GetGameObject().SetActive(shown);
    }
}

void OpenBlindBoxPopUp::SetOpenedCanvasShown(bool shown) {
    if (openedCanvas) {
        openedCanvas->GetGameObject().SetActive(shown);
    }
}

void OpenBlindBoxPopUp::ResetTopIcons() {
    for (const auto& icon : topMaskIcons) {
        if (icon) {
            icon->ResetState();
        }
    }
}

void OpenBlindBoxPopUp::PlayReveal(int index, std::string icon, int additional) {
    // Finishing the former reveal can run CheckRemaining, which turns the buttons and interactable
    // back on. That is why they are switched off after this line and not before.
    reveal.Complete();
    interactable = false;
    SetShown(skipBtn, false);
    SetShown(openBtn, false);
    SetGraphicShown(true);
    SetOpenedCanvasShown(false);
    if (openIcon) {
        openIcon->SetSprite(icon);
    }

    auto& tweens = engine::Engine::Current().Tweens();
    engine::Ref<OpenBlindBoxPopUp> self(this);
    engine::Sequence sequence = tweens.CreateSequence();
    // The clips play in this order; one that yields no active tween is left out and the rest of
    // the sequence still runs.
    for (const char* animation : {"loop_tap", "open"}) {
        if (const engine::Tween play =
                SkeletonAnimExtension::TweenPlaySkeleton(skeletonGraphic.Get(), 0, animation);
            play.IsActive()) {
            sequence.Append(play);
        }
    }
    sequence.AppendCallback([self] {
        if (!self) {
            return;
        }
        self->SetGraphicShown(false);
        if (self->openedCanvas) {
            self->openedCanvas->SetOverrideSorting(true);
        }
        if (self->openedCanvasGroup) {
            // The alpha is zeroed before the canvas is switched on, so the product does not flash
            // up before its fade.
            self->openedCanvasGroup->SetAlpha(0.f);
        }
        self->SetOpenedCanvasShown(true);
        if (self->openIcon) {
            // The product first appears as a black shape, enlarged to 1.4.
            self->openIcon->SetColor({0.f, 0.f, 0.f, 1.f});
            self->openIcon->GetTransform().SetLocalScale(glm::vec3(StartScale));
        }
    });
    if (openIcon) {
        engine::Ref<engine::Image> image = openIcon;
        engine::Ref<engine::CanvasGroup> group = openedCanvasGroup;
        // The icon shrinks from 1.4 to 0.9 in 0.5 s while the canvas fades in during the first 0.2
        // s; the sound follows once both are done.
        sequence.Append(tweens.Scale(openIcon->GetTransform(), SettleScale, ScaleSeconds));
        sequence.Join(tweens.To<float>([group] { return group ? group->Alpha() : 1.f; },
                                       [group](float alpha) {
                                           if (group) {
                                               group->SetAlpha(alpha);
                                           }
                                       },
                                       1.f, FadeSeconds));
        sequence.AppendCallback(
            [additional] { UXUtility::PlaySfx(additional > 3 ? ProSound : NormalSound); });
        sequence.Append(tweens
                            .To<glm::vec4>([image] { return image ? image->Color() : glm::vec4(1.f); },
                                           [image](glm::vec4 colour) {
                                               if (image) {
                                                   image->SetColor(colour);
                                               }
                                           },
                                           glm::vec4(1.f), WhitenSeconds)
                            .SetEase(engine::Ease::OutSine));
        // Runs beside the change from black to white: the colour is there after 0.2 s, the growth
        // from 0.9 to 1 after 0.5 s.
        sequence.Join(tweens.Scale(openIcon->GetTransform(), 1.f, ScaleSeconds));
    } else {
        // With no icon to animate, the sound is still played.
        sequence.AppendCallback(
            [additional] { UXUtility::PlaySfx(additional > 3 ? ProSound : NormalSound); });
    }
    sequence.AppendCallback([self, index, icon] {
        if (!self) {
            return;
        }
        if (self->openedCanvas) {
            self->openedCanvas->SetOverrideSorting(false);
        }
        // The index was captured at the click because currentOpenIndex has moved on since; a box
        // beyond the last top icon gets no effect.
        if (index >= 0 && index < static_cast<int>(self->topMaskIcons.size())) {
            if (const auto& top = self->topMaskIcons[static_cast<std::size_t>(index)]) {
                top->PlayEffect(icon);
            }
        }
    });
    sequence.OnComplete([self] {
        if (self) {
            self->CheckRemaining();
        }
    });
    sequence.SetTarget(this);
    // Kept so that the next reveal can finish this one and OnDestroy can kill it.
    reveal = sequence;
}

void OpenBlindBoxPopUp::CheckRemaining() {
    interactable = true;
    SetShown(openBtn, true);
    // With boxes left, the last product stays on view until the next open brings the box graphic
    // back.
    if (!Unopened().empty()) {
        ShowOpenText();
        SetShown(skipBtn, true);
        return;
    }
    SetShown(openBtn, false);
    SetShown(skipBtn, false);
    SetGraphicShown(false);
    SetOpenedCanvasShown(false);
    ResetTopIcons();
    // Input stays locked while the summary comes in; its completion unlocks it and shows the close
    // button.
    interactable = false;
    // Without a summary there is no tween to wait for, so closing is allowed at once.
    if (!summary) {
        interactable = true;
        SetShown(closeBtn, true);
        return;
    }
    engine::Ref<OpenBlindBoxPopUp> self(this);
    summaryShow = summary->Show().OnComplete([self] {
        if (self) {
            self->interactable = true;
            self->SetShown(self->closeBtn, true);
        }
    });
}
