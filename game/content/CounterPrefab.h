#pragma once

// The store's checkout counter Counter0 with everything on it: body, bar end and its licence
// lengths, goods slots, bag, change and till points, register, staff and player points, the
// counter camera and the queue places (the scene's queue markers, moved under the counter).

class CashierCounter;

namespace CounterPrefab {

// Needs the scene's markers (the counter place and its queue).
CashierCounter* Build();

}  // namespace CounterPrefab
