#include "game/ui/notice/NoticeReader.h"
