/*
 * Parses bracket-block text into named blocks of upper-cased key/value pairs. tokens cuts the text
 * into words, making each "=" a token of its own. parseBracketBlocks then walks those tokens: a
 * token starting with "[" opens a block, and a key = value triple adds to the last block. Anything
 * else is stepped over one token at a time.
 */
#include "data/bracket_blocks.h"

#include "engine/text.h"

namespace {

std::vector<std::string> tokens(const std::string& text) {
  std::vector<std::string> out;
  std::string current;
  const auto flush = [&] {
    const std::string token = str::trim(current);
    if (!token.empty()) out.push_back(token);
    current.clear();
  };
  for (const char c : text) {
    if (c == ' ' || c == '\r' || c == '\n') {
      flush();
    } else if (c == '=') {
      flush();
      out.emplace_back("=");
    } else {
      current += c;
    }
  }
  flush();
  return out;
}

}  // namespace

std::string TEnBlock::GetParam(const std::string& key) const {
  const std::string wanted = str::upper(key);
  for (const TEnParam& param : params) {
    // Stored keys are already upper case, so only the wanted key needs converting; with duplicate
    // keys, the first one wins.
    if (param.id == wanted) return param.data;
  }
  return "";
}

int TEnBlock::GetParamInt(const std::string& key) const { return str::toInt(GetParam(key)); }

float TEnBlock::GetParamFloat(const std::string& key) const { return str::toFloat(GetParam(key)); }

std::vector<TEnBlock> parseBracketBlocks(const std::string& text) {
  const std::vector<std::string> all = tokens(text);
  std::vector<TEnBlock> blocks;
  std::size_t i = 0;
  while (i < all.size()) {
    // Tokens are never empty, so indexing [0] is in range. Any token starting with "[" is a
    // header, and its last character is dropped regardless: "[MENU]" gives "MENU", while "[" and
    // "[A" give "".
    if (all[i][0] == '[') {
      const std::string& header = all[i];
      blocks.push_back(TEnBlock{header.size() >= 2 ? header.substr(1, header.size() - 2) : "", {}});
      ++i;
      continue;
    }
    // A pair: key, "=", value, none of them a block header.
    const bool pair = !blocks.empty() && i + 2 < all.size() && all[i] != "=" && all[i + 1] == "=" &&
                      all[i + 2] != "=" && all[i + 2][0] != '[';
    // Stepping only one token on a mismatch lets the reader resync: in "X Y = 3", X is skipped and
    // Y = 3 is read.
    if (!pair) {
      ++i;
      continue;
    }
    blocks.back().params.push_back(TEnParam{str::upper(all[i]), str::upper(all[i + 2])});
    i += 3;
  }
  return blocks;
}

const TEnBlock* findBlock(const std::vector<TEnBlock>& blocks, const std::string& name) {
  const std::string wanted = str::upper(name);
  for (const TEnBlock& block : blocks) {
    // Block names keep their case when stored, so both sides are upper-cased here.
    if (str::upper(block.name) == wanted) return &block;
  }
  return nullptr;
}
