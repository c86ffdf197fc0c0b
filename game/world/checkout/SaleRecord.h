#pragma once

// What one sale paid at the counter leaves in the records, once its bill is in Cash: a served
// customer, the day's income and profit, the payment's experience, and the end of the paying
// customer's save record, so that a restart after the credit cannot make that customer pay again.

class SaleRecord {
public:
    SaleRecord() = delete;

    // `customerJsonID` below 0 names no customer record. Missing records are logged and skipped.
    static void Count(float income, float profit, int customerJsonID);
};
