#pragma once

// Makes the game data's services known to the global-services list (the closed registry
// Sarnel::Serialization::EntryTypes<IService<>>). Call once before the services start; calling again
// does nothing.
void RegisterDataServices();
