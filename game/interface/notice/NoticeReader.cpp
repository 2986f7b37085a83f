#include "game/interface/notice/NoticeReader.h"
