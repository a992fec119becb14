// The processes that carry a marker in their environment (NAME=VALUE),
// read from /proc: what a browser session or a whole build's browser tests
// started, whoever their parent is now. Only processes of the same user can
// be read, which are the only ones that could be ours.
import fs from 'node:fs';

function environment(pid) {
  try {
    return fs.readFileSync(`/proc/${pid}/environ`);
  } catch {
    return null; // gone, or not ours
  }
}

function commandLine(pid) {
  try {
    return fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').split('\0').join(' ').trim();
  } catch {
    return '';
  }
}

// [{ pid, command }] of every process but this one whose environment holds
// exactly NAME=VALUE.
export function processesWith(name, value) {
  const wanted = Buffer.from(`${name}=${value}\0`);
  const found = [];
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    const pid = Number(entry);
    if (pid === process.pid) continue;
    const env = environment(pid);
    if (env === null) continue;
    // A whole entry: at the start of the block or right after a NUL.
    let at = env.indexOf(wanted);
    while (at > 0 && env[at - 1] !== 0) at = env.indexOf(wanted, at + 1);
    if (at >= 0) found.push({ pid, command: commandLine(pid) });
  }
  return found;
}

// Ends them at once (SIGKILL), each by its id.
export function killProcesses(list) {
  for (const { pid } of list) {
    try {
      process.kill(pid, 'SIGKILL');
    } catch {
      // already gone
    }
  }
}

// Waits up to `graceMs` for every such process to end by itself, polling;
// returns those still there.
export async function waitUntilGone(name, value, graceMs) {
  const deadline = Date.now() + graceMs;
  let left = processesWith(name, value);
  while (left.length > 0 && Date.now() < deadline) {
    await new Promise((resolve) => setTimeout(resolve, 100));
    left = processesWith(name, value);
  }
  return left;
}
