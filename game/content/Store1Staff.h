#pragma once

// The store's cashier staff, built in code: the cashier models of the CashierSkin looks, the
// cashier template (body, navigation agent, look, highlight marker and hiring camera) and the staff
// manager with its move-in, work and finish paths, hooked into the store's spawner.

#include <span>
#include <string_view>

class Spawner;
class StaffManager;

namespace Store1Staff {

// The cashier model keys, one per cashier look.
std::span<const std::string_view> ModelKeys();
// Registers the cashier models with the catalogue; the walkers' character models must be there.
void RegisterModels();
StaffManager* Build(Spawner& spawner);

// As the cashier licence list does for the basic licence: saved, then three candidates walk in
// (unless one is hired). False, logged, when the scene has no staff manager.
bool BuyCashierLicense();
// A debugging aid: owns the basic licence, waits for the candidates to stand at their spots and taps
// the middle one, which opens the hiring screen. False, logged, when the scene has no staff manager.
bool PreviewHiringScreen();

}  // namespace Store1Staff
