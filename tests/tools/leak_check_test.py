#!/usr/bin/env python3
"""LeakSanitizer's check at exit, run by the sanitizer options every test executable has: a block
lost on purpose is reported and fails the run, and a thread-local block of a library loaded at
run time that begins 16 bytes into a page neither crashes the check nor counts as lost."""
import subprocess
import sys


def run(*args):
    done = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                          errors='replace', timeout=600)
    return done.returncode, done.stdout


def main():
    probe, module = sys.argv[1], sys.argv[2]
    faults, outputs = [], []

    code, out = run(probe, 'leak')
    outputs.append(out)
    if code == 0:
        faults.append('a lost block: the run passed')
    for expected in ('ERROR: LeakSanitizer: detected memory leaks',
                     'Direct leak of 77 byte(s) in 1 object(s)', 'loseBlockOnPurpose'):
        if expected not in out:
            faults.append(f'a lost block: no "{expected}" in the report')
    if 'Tracer caught' in out:
        faults.append('a lost block: the check crashed')

    code, out = run(probe, 'tls', module)
    outputs.append(out)
    if code != 0:
        faults.append(f'a thread-local block at a page\'s start: exit code {code}')
    if 'a thread-local block 16 bytes into a page' not in out:
        faults.append('a thread-local block at a page\'s start: the block was not placed there')
    if 'LeakSanitizer' in out or 'Tracer caught' in out:
        faults.append('a thread-local block at a page\'s start: the check failed')

    for fault in faults:
        print('FAIL ' + fault)
    if faults:
        print('\n'.join(outputs))
        return 1
    print('leak check: the lost block reported, the thread-local block scanned')
    return 0


if __name__ == '__main__':
    sys.exit(main())
