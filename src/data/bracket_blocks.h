#pragma once
// The bracket block format of panel descriptions: "[NAME]" starts a block, then
// "key = value" pairs follow until the next block. Tokens are cut at spaces, line ends and
// "=", so values cannot hold spaces. Keys and values are kept in upper case.

#include <string>
#include <vector>

struct TEnParam {
  std::string id;
  std::string data;
};

struct TEnBlock {
  std::string name;
  std::vector<TEnParam> params;

  // The value of key, ignoring case; "" (0) when the block has no such key.
  std::string GetParam(const std::string& key) const;
  int GetParamInt(const std::string& key) const;
  float GetParamFloat(const std::string& key) const;
};

// Every block of the text, in order. Tokens before the first block, and a pair whose
// middle token is not "=", are skipped.
std::vector<TEnBlock> parseBracketBlocks(const std::string& text);

// The block of that name, ignoring case, or null.
const TEnBlock* findBlock(const std::vector<TEnBlock>& blocks, const std::string& name);
