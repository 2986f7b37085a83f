#pragma once
// The bank window as the star lab reaches it: the lab closes it without knowing the tap adapter that opened it.

class IBankView {
public:
    virtual ~IBankView() = default;
    /// Gives the menu lock back and folds the bank window away.
    virtual void BankClose() = 0;
};
