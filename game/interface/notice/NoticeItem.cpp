/*
 * Fills a notice row by moving the five strings into its labels, and flips one flag per tap that
 * drives the body and the bottom image together.
 */
#include "game/interface/notice/NoticeItem.h"

#include <utility>

void NoticeItem::NoticeInfo(
    std::string date, std::string titleText, std::string content1Text, std::string content2Text, std::string text)
{
    noticeDate->SetText(std::move(date));
    title->SetText(std::move(titleText));
    content1->SetText(std::move(content1Text));
    content2->SetText(std::move(content2Text));
    noticeText->SetText(std::move(text));
}

void NoticeItem::InfoView()
{
    isButtonCheck = !isButtonCheck;
    space->SetActive(isButtonCheck);
    noticeText->gameObject().SetActive(isButtonCheck);
}
