#pragma once
// Packing the whole data model into the radio image before a write, and unpacking the image
// into the data model after a read.

namespace tq {

// Packs, in this order: scan settings (when gScanMenuOn), alert settings (when gAlertMenuOn),
// channels, options, VFO records of band 1 and 2, 5-Tone, 2-Tone, DTMF, communication book,
// notes. The first packer that fails shows its message and clears gWriteAllowed; nothing
// after it is packed. The caller sets gWriteAllowed before and checks it after.
void SetCommData();

// Unpacks channels, scan (when gScanMenuOn), alert (when gAlertMenuOn), embedded information,
// options, VFO 1 and 2, 5-Tone, 2-Tone, DTMF, book and notes into the live data.
void GetCommData();

// The band variant the radio reported becomes the data's, with its band texts.
void ApplyRadioBandType();

}  // namespace tq
