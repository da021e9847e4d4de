/*
 * Parses the radio's identification reply into link globals, refuses an exchange over model,
 * version, band or lock, and takes the radio's password from a password block reply.
 * CheckRadioModel reads only the globals that GetRadioIdent set, so the parse must come first.
 */
#include "link/identification.h"

#include "core/app_globals.h"
#include "core/fixed_text.h"
#include "core/lang_texts.h"
#include "core/radio_data.h"
#include "link/link_settings.h"
#include "link/link_state.h"
#include "platform/ui_seam.h"

namespace tq {

bool GetRadioIdent(ReplyBytes rReply) {
  const size_t e = EchoLength();
  // The record starts after the request's echo; with an echo of 1 the reply must be exactly 17
  // bytes.
  if (rReply.size() != e + 16 || rReply[e] != 'I' || rReply.back() != 0x06) return false;
  const ReplyBytes record = rReply.subspan(e, 16);
  // The record has no checksum: a band byte other than the two band variants is a spoiled
  // reply, asked for again like any other, and never taken over as the data's band type.
  if (record[8] > 1) return false;

  std::string model;
  for (size_t i = 1; i <= 7 && record[i] != 0x00 && record[i] != 0xFF; ++i) model += char(record[i]);
  gProductName = model;
  gRadioBandType = record[8];
  std::string version;
  for (size_t i = 9; i <= 12; ++i)
    if (record[i] != 0x00 && record[i] != 0xFF) version += char(record[i]);
  gDataVersion = version;
  for (int k = 0; k < 4; ++k)
    if (gFunEnable[k] == 0) gFunEnable[k] = int16_t((record[13] >> (7 - k)) & 1);
  gRadioKilled = (record[14] & 0x01) ? -1 : 0;
  gRadioStunned = (record[14] & 0x02) ? -1 : 0;
  return true;
}

bool IsVersionCompatible(std::string_view rPcVersion, std::string_view rRadioVersion) {
  if (rPcVersion == rRadioVersion) return true;
  if (rPcVersion == "V200") return rRadioVersion == "V101" || rRadioVersion == "V100";
  if (rPcVersion == "V101") return rRadioVersion == "V100";
  return false;
}

bool CheckRadioModel() {
  bool ok = true;
  if (gProductName != kPcModel) {
    MsgBox(LangPick(gMsgModelWrong) + "\r\nPC is " + kPcModel + "\r\nRadio is " + gProductName, kMsgOkOnly);
    ok = false;
  } else if (!IsVersionCompatible(kPcVersion, gDataVersion)) {
    MsgBox(LangPick(gMsgVersionWrong) + "\r\nPC is " + kPcVersion + "\r\nRadio is " + gDataVersion, kMsgOkOnly);
    ok = false;
  }
  // This is not an else branch, so a write with a wrong model can show two messages.
  if (gCommMode == kCommWrite && gRadioBandType != gBandType) {
    MsgBox(LangPick(gMsgBandWrong), kMsgOkOnly + kMsgExclamation);
    ok = false;
  }
  if (ok && gCommMode == kCommWrite) {
    if (gRadioKilled) {
      MsgBox(LangPick(gMsgRadioKilled), kMsgOkOnly);
      ok = false;
    } else if (gRadioStunned) {
      MsgBox(LangPick(gMsgRadioFainted), kMsgOkOnly);
      ok = false;
    }
  }
  return ok;
}

std::string RadioPassWordOf(ReplyBytes rReply) {
  const size_t e = EchoLength();
  std::string bytes(4, '\0');
  for (size_t j = 12; j <= 15; ++j) {
    // Data bytes follow the echo and the 4-byte "W" Ahi Alo N header; with an echo of 4, bytes
    // 12..15 are reply indexes 20..23.
    const size_t at = e + 4 + j;
    if (at >= rReply.size()) break;
    const uint8_t b = rReply[at];
    if (b == 0x00 || b == 0xFF) break;
    bytes[j - 12] = char(b);
  }
  return TrimNullStr(bytes);
}

bool IsPassWordOK(ReplyBytes rReply) {
  const std::string radio = RadioPassWordOf(rReply);
  // An empty radio password lets any entered password through.
  return radio.empty() || gPassWord == radio;
}

}  // namespace tq
