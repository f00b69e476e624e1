#pragma once
// Pictures read from PNG files on a search path, decoded once and kept.
// A name is tried as given (absolute or relative to the working folder),
// then under each search folder in order.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Picture.h"

namespace engine {

class PngPictureFiles : public PictureSource {
 public:
  explicit PngPictureFiles(std::vector<std::string> searchPaths = {});

  const Picture* find(const std::string& name) override;
  // The size without decoding the pixels (for the engine's picture sizer).
  std::optional<Size> size(const std::string& name) const;
  // The file a name resolves to, or empty.
  std::string resolve(const std::string& name) const;

 private:
  std::vector<std::string> searchPaths_;
  // A missing picture is remembered too (as null), so it is looked for once.
  std::map<std::string, std::unique_ptr<Picture>, std::less<>> cache_;
};

}  // namespace engine
