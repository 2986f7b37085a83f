/*
 * Routes the first tap after enabling to HpBar's matching toggle; isClosePlay then drops taps that
 * would toggle the window again.
 */
#include "game/interface/CoverView.h"

#include "game/interface/hud/HpBar.h"

void CoverView::OnEnable() { isClosePlay = false; }

void CoverView::OnPointerClick(engine::PointerEventData& /*eventData*/)
{
    if (!hideObject || isClosePlay) {
        return;
    }
    isClosePlay = true;
    if (coverType == CoverType::NoticeBox) {
        hideObject->NoticeBox();
    } else {
        hideObject->HelpBox();
    }
}
