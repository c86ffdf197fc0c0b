#pragma once

// Marks the game's currencies (Cash, Diamond, Energy).
class IResource {};
