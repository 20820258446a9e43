#pragma once

#include <memory>

#include "trovana/platform/core/io/ini_file.h"
#include "trovana/skin/manager/skins/packed_skin.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {

// What the passes of one skin load share.
struct TsSkinManager::LoadState {
  // The options file; null for a stored skin held as collections.
  std::unique_ptr<TMemIniFile> Options;
  // The pictures of a packed skin.
  std::unique_ptr<TacSkinConvertor> Reader;
  const TsStoredSkin* Stored = nullptr;
};

}  // namespace trovana::skin
