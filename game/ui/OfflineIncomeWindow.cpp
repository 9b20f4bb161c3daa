#include "ui/OfflineIncomeWindow.h"

#include "platform/SendPointMsg.h"

void OfflineIncomeWindow::DoubleAnswered(bool watched) {
    SendPointMsg::Instance().SendMsg(kRewardTag, watched ? "1" : "0", "0");
}

OfflineIncomeWindow& CreateOfflineIncomeWindow() {
    return CreateGoldOfferWindow<OfflineIncomeWindow>("OfflineIncomeCanvas",
                                                      {"Welcome back!", "Your bees kept working", "Take"});
}
