/*
 * Emulates the radio's side of the serial link on a pseudo-terminal. A background thread (Run)
 * reads what the program writes to the slave device, and Handle cuts it into complete commands.
 * Respond updates the 0xFF-filled memory and the statistics under the lock and builds each reply.
 * Answer and Send write the echo and the reply back through the master, byte by byte at line pace
 * when pacing is set. Knobs read under the lock (drop, garble, NAK count, delay, split, echo,
 * pacing, rewriteRead) change single answers, and Owes lets the link's wait timer tell whether
 * output is still due.
 */
#include "link/radio_emulator.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "link/frames.h"

namespace tq::test {
namespace {

// Time one byte takes on the line at 9600 baud, at ten bits per byte: 10^10 / 9600 = 1,041,666 ns
// after integer division, about 1.04 ms.
constexpr auto kByteTime = std::chrono::nanoseconds(1'000'000'000LL * 10 / 9600);

// Checksum as the low eight bits of the sum over [rFirst, rEnd): for W 01 00 02 AA BB, the sum
// from index 1 is 0x01+0x00+0x02+0xAA+0xBB = 0x168, giving 0x68.
uint8_t SumOf(const std::vector<uint8_t>& rBytes, size_t rFirst, size_t rEnd) {
  unsigned sum = 0;
  for (size_t i = rFirst; i < rEnd; ++i) sum += rBytes[i];
  return uint8_t(sum & 0xFF);
}

constexpr std::string_view kFactoryWord = tq::kFactoryRequestWord;

// Compares at most rCount bytes and stops at the end of rBytes, so a shorter buffer that matches
// so far counts as a start; Handle relies on this to tell a command still arriving from bytes that
// can never become one.
bool StartsWith(const std::vector<uint8_t>& rBytes, const char* rText, size_t rCount) {
  for (size_t i = 0; i < rCount && i < rBytes.size(); ++i)
    if (rBytes[i] != uint8_t(rText[i])) return false;
  return true;
}

// Four upper-case hex digits of the low 16 bits, for the command log: 0x2040 gives "2040".
std::string Hex4(int rValue) {
  static const char* kDigits = "0123456789ABCDEF";
  std::string text(4, '0');
  for (int i = 3; i >= 0; --i, rValue >>= 4) text[i] = kDigits[rValue & 15];
  return text;
}

}  // namespace

// Memory starts all 0xFF. The master is made non-blocking below, so reads in Run and writes in
// Send return EAGAIN instead of stalling the thread.
RadioEmulator::RadioEmulator() {
  memory.fill(0xFF);
  mMaster = posix_openpt(O_RDWR | O_NOCTTY);
  if (mMaster < 0 || grantpt(mMaster) != 0 || unlockpt(mMaster) != 0)
    throw std::runtime_error("no pseudo-terminal");
  mSlavePath = ptsname(mMaster);
  // The slave is held open until destruction or Unplug and set raw, so bytes pass the terminal
  // unchanged: no echo, line editing or character translation.
  mSlaveKeep = open(mSlavePath.c_str(), O_RDWR | O_NOCTTY);
  termios raw{};
  tcgetattr(mSlaveKeep, &raw);
  cfmakeraw(&raw);
  tcsetattr(mSlaveKeep, TCSANOW, &raw);
  fcntl(mMaster, F_SETFL, fcntl(mMaster, F_GETFL) | O_NONBLOCK);
}

RadioEmulator::~RadioEmulator() {
  Stop();
  if (mSlaveKeep >= 0) close(mSlaveKeep);
  if (mMaster >= 0) close(mMaster);
}

void RadioEmulator::SetPassWord(const std::string& rText) {
  std::lock_guard<std::mutex> guard(lock);
  // Up to four characters go into memory from 0x6C; shorter text leaves the remaining bytes 0xFF,
  // and longer text is cut to four.
  for (int i = 0; i < 4; ++i)
    memory[0x6C + i] = i < int(rText.size()) ? uint8_t(rText[i]) : 0xFF;
}

void RadioEmulator::Start() {
  // A second Start while running does nothing, so only one thread ever reads the master.
  if (mRunning) return;
  mRunning = true;
  // Pacing counts from this start, not from an earlier run.
  mLineFree = std::chrono::steady_clock::now();
  mThread = std::thread([this] { Run(); });
}

void RadioEmulator::Stop() {
  // Run re-checks this flag at least every 10 ms (its poll timeout), so the join waits about one
  // poll plus any answer being sent.
  mRunning = false;
  if (mThread.joinable()) mThread.join();
}

void RadioEmulator::Unplug() {
  Stop();
  if (mSlaveKeep >= 0) close(mSlaveKeep);
  if (mMaster >= 0) close(mMaster);
  // Set to -1 so the destructor does not close them a second time.
  mSlaveKeep = mMaster = -1;
}

void RadioEmulator::Run() {
  // Kept across reads, so a command split over several reads is completed by the later ones.
  std::vector<uint8_t> pending;
  while (mRunning) {
    pollfd fd{mMaster, POLLIN, 0};
    // Timeouts and errors just loop again, so mRunning is re-checked.
    if (poll(&fd, 1, 10) <= 0 || !(fd.revents & POLLIN)) continue;
    uint8_t buffer[512];
    ssize_t got = read(mMaster, buffer, sizeof buffer);
    if (got <= 0) continue;
    auto arrived = std::chrono::steady_clock::now();
    if (mLineFree < arrived) mLineFree = arrived;  // the command starts crossing the line now
    pending.insert(pending.end(), buffer, buffer + got);
    {
      std::lock_guard<std::mutex> guard(lock);
      stats.bytesReceived += got;
    }
    Handle(pending);
  }
}

// Takes every complete command off the front of rPending and answers it; bytes that start
// no command are dropped one by one.
void RadioEmulator::Handle(std::vector<uint8_t>& rPending) {
  while (!rPending.empty()) {
    const uint8_t first = rPending[0];
    size_t need = 0;
    // Full length from the first byte: PROGRAM and the factory word 7, ident 1, R 4, END 3, W its
    // 4-byte header plus the count in byte 3 plus sum and end mark. A W with count 16 needs 22
    // bytes; until byte 3 arrives, a W is only known to need 4.
    if (first == 'P' || first == uint8_t(kFactoryWord[0])) need = 7;
    else if (first == 0x02) need = 1;
    else if (first == 'R') need = 4;
    else if (first == 'E') need = 3;
    else if (first == 'W') need = rPending.size() >= 4 ? 4 + rPending[3] + 2 : 4;
    else {
      rPending.erase(rPending.begin());
      continue;
    }
    if (rPending.size() < need) {
      // A prefix of a command: wait for the rest unless it cannot be one.
      if ((first == 'P' && !StartsWith(rPending, "PROGRAM", rPending.size())) ||
          (first == uint8_t(kFactoryWord[0]) && !StartsWith(rPending, kFactoryWord.data(), rPending.size())) ||
          (first == 'E' && !StartsWith(rPending, "END", rPending.size())))
        rPending.erase(rPending.begin());
      else
        return;
      continue;
    }
    std::vector<uint8_t> command(rPending.begin(), rPending.begin() + long(need));
    // A full-length P, factory or E command that does not spell its word loses only its first
    // byte, so a real command starting later in the buffer is still found.
    if ((first == 'P' && !StartsWith(command, "PROGRAM", 7)) ||
        (first == uint8_t(kFactoryWord[0]) && !StartsWith(command, kFactoryWord.data(), 7)) ||
        (first == 'E' && !StartsWith(command, "END", 3))) {
      rPending.erase(rPending.begin());
      continue;
    }
    rPending.erase(rPending.begin(), rPending.begin() + long(need));

    Answer(command, Respond(command));
    ++mCommandsDone;  // after its last byte is written, so Owes never sees it done too early
  }
}

// True while output is still due to the link: fewer than rCommands answered, or more bytes written
// than the rBytes the caller has seen. A stopped emulator owes nothing, so waits end.
bool RadioEmulator::Owes(int64_t rCommands, int64_t rBytes) const {
  if (!mRunning) return false;
  // Done first: every byte of a command counted done is already counted written.
  const int64_t done = mCommandsDone;
  return done < rCommands || mBytesWritten > rBytes;
}

RadioEmulator::Response RadioEmulator::Respond(const std::vector<uint8_t>& rCommand) {
  const std::vector<uint8_t>& command = rCommand;
  std::lock_guard<std::mutex> guard(lock);
  if (command.empty()) return {};
  std::vector<uint8_t> reply;
  Kind kind = kAnyKind;
  int address = -1;
  if (command[0] == 'P') {
    kind = kProgram;
    ++stats.program;
    stats.commands.push_back("PROGRAM");
    reply = {'V', 'L', 0x06};
  } else if (command[0] == uint8_t(kFactoryWord[0])) {
    kind = kFactory;
    ++stats.factory;
    stats.commands.push_back(std::string(kFactoryWord));
    reply = {'V', 'L', 0x06};
  } else if (command[0] == 0x02) {
    kind = kIdent;
    ++stats.ident;
    stats.commands.push_back("IDENT");
    reply = IdentRecord();
  } else if (command[0] == 'R') {
    kind = kRead;
    // Big-endian address from bytes 1 and 2; byte 3 is the count.
    address = command[1] * 256 + command[2];
    const int n = command[3];
    ++stats.reads;
    stats.commands.push_back("R " + Hex4(address));
    // A read past the end of memory gets no reply of its own (unless rewriteRead supplies one), so
    // only the echo goes back.
    if (address + n <= int(memory.size())) {
      reply = {'W', command[1], command[2], command[3]};
      reply.insert(reply.end(), memory.begin() + address, memory.begin() + address + n);
      reply.push_back(0);
      reply.push_back(0x06);
      // The sum covers address, count and data, replacing the 0 pushed before the 06 end mark.
      reply[reply.size() - 2] = SumOf(reply, 1, reply.size() - 2);
    }
    if (rewriteRead) reply = rewriteRead(address, std::move(reply));
  } else if (command[0] == 'W') {
    kind = kWrite;
    address = command[1] * 256 + command[2];
    const int n = command[3];
    ++stats.writes;
    stats.commands.push_back("W " + Hex4(address));
    stats.writeFrames.push_back(command);
    // Intact only with the 06 end mark, a matching sum and a range inside memory.
    const bool intact = command.back() == 0x06 &&
                        command[command.size() - 2] == SumOf(command, 1, command.size() - 2) &&
                        address + n <= int(memory.size());
    // nakCount refuses that many writes even when intact; a refused write changes no memory and is
    // not logged in writtenAddresses.
    if (nakCount > 0 || !intact) {
      if (nakCount > 0) --nakCount;
      ++stats.naks;
      reply = {0x0A};
    } else {
      std::copy(command.begin() + 4, command.begin() + 4 + n, memory.begin() + address);
      stats.writtenAddresses.push_back(address);
      reply = {0x06};
    }
  } else if (command[0] == 'E') {
    kind = kEnd;
    ++stats.ends;
    stats.commands.push_back("END");
    reply = {0x06};
  } else {
    return {};
  }
  Response response{std::move(reply), false, kind, address};
  // Faults pick a reply by kind and address, where kAnyKind and a negative dropAddress match any.
  // Commands without an address carry -1, so a set dropAddress never picks them. A drop wins over
  // a garble on the same reply.
  const bool picked = (dropKind == kAnyKind || dropKind == kind) &&
                      (dropAddress < 0 || dropAddress == address);
  if (picked && dropCount > 0) {
    --dropCount;
    response.dropped = true;
  } else if (picked && garbleCount > 0 && !response.reply.empty()) {
    --garbleCount;
    std::vector<uint8_t>& bytes = response.reply;
    if (bytes.size() >= 22)
      bytes[4] ^= 0x5A;  // the first data byte, so the checksum no longer fits
    else
      bytes.back() ^= 0x13;  // 06 becomes 15
  }
  return response;
}

std::vector<uint8_t> RadioEmulator::IdentRecord() {
  // 16 bytes: 'I', the model in 7 bytes, band, the version in 4 bytes (both texts padded with
  // 0xFF), featureBits, killed in bit 0 and stunned in bit 1, then 06.
  std::vector<uint8_t> record(16, 0x00);
  record[0] = 'I';
  for (int i = 0; i < 7; ++i) record[1 + i] = i < int(model.size()) ? uint8_t(model[i]) : 0xFF;
  record[8] = band;
  for (int i = 0; i < 4; ++i)
    record[9 + i] = i < int(version.size()) ? uint8_t(version[i]) : 0xFF;
  record[13] = featureBits;
  record[14] = uint8_t((killed ? 1 : 0) | (stunned ? 2 : 0));
  record[15] = 0x06;
  return record;
}

void RadioEmulator::Answer(const std::vector<uint8_t>& rEcho, const Response& rResponse) {
  int delay, splitAt, splitPause;
  bool echo;
  {
    // Settings are copied and the lock released before sending, because sending may sleep for a
    // long time.
    std::lock_guard<std::mutex> guard(lock);
    delay = delayMs;
    splitAt = splitAfter;
    splitPause = splitPauseMs;
    echo = !dropEcho;
  }
  if (echo) Send(rEcho, false);  // the command itself, coming back over the shared line
  const std::vector<uint8_t>& reply = rResponse.reply;
  if (rResponse.dropped || reply.empty()) return;
  // The answer follows the echo on the line at once unless the radio pauses.
  if (delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
  // A split point inside the reply sends it in two writes with splitPauseMs between; 0 or a point
  // past the end sends it whole. The second part always restarts the line clock after its pause.
  if (splitAt > 0 && splitAt < int(reply.size())) {
    Send(std::vector<uint8_t>(reply.begin(), reply.begin() + splitAt), delay > 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(splitPause));
    Send(std::vector<uint8_t>(reply.begin() + splitAt, reply.end()), true);
  } else {
    Send(reply, delay > 0);
  }
}

void RadioEmulator::Send(const std::vector<uint8_t>& rBytes, bool rAfterPause) {
  bool paced;
  {
    std::lock_guard<std::mutex> guard(lock);
    paced = pacing;
    stats.bytesSent += int64_t(rBytes.size());
  }
  if (!paced) {
    size_t done = 0;
    // Unpaced: loops until every byte is written, retrying on EAGAIN; any other error drops the
    // rest.
    while (done < rBytes.size()) {
      ssize_t n = write(mMaster, rBytes.data() + done, rBytes.size() - done);
      if (n > 0) {
        done += size_t(n);
        mBytesWritten += n;
      } else if (n < 0 && errno != EAGAIN) {
        return;
      }
    }
    return;
  }
  // Each byte is handed over at the moment its stop bit would have arrived; the line is
  // counted from the command's arrival (Run) or from the end of a pause, so the emulator's
  // own late wake-ups are not taken for time the program spent.
  if (rAfterPause) mLineFree = std::max(mLineFree, std::chrono::steady_clock::now());
  // Bytes follow one another at kByteTime steps: for a command arriving at t, the first three
  // bytes sent leave about t+1.04, t+2.08 and t+3.13 ms.
  for (uint8_t byte : rBytes) {
    mLineFree += kByteTime;
    std::this_thread::sleep_until(mLineFree);
    // A full master buffer is retried; any other error ends the send with this byte uncounted.
    while (write(mMaster, &byte, 1) != 1)
      if (errno != EAGAIN) return;
    ++mBytesWritten;
  }
}

}  // namespace tq::test
