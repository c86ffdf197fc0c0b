#pragma once

// Every service type the shipped services list may name, across the subsystems.
void RegisterGameServiceTypes();
