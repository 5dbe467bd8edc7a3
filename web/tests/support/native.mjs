// norvex-table, the native build of the same engine: what the page must match byte for byte.
import { execFileSync } from 'node:child_process';

export const NorvexTable = process.env.NORVEX_TABLE ?? 'build/bin/norvex-table';

// The options that name a selection given by list positions, in the lists' own texts, its step
// where it names one.
export function selectionOptions(lists, selection) {
    return [
        '--zone',
        lists.zone[selection.zone],
        '--group',
        lists.group[selection.group],
        '--site',
        lists.site[selection.site].slice(0, 2),
        '--system',
        String(selection.system),
        '--q',
        lists.quality[selection.quality],
        ...(selection.step === undefined ? [] : ['--step', lists.step[selection.step]]),
    ];
}

export function nativeTable(options, format = 'sap') {
    return execFileSync(NorvexTable, [...options, '--format', format]);
}

export function nativeReadouts(options, periods) {
    return execFileSync(NorvexTable, [...options, ...periods.flatMap((period) => ['--at', period])], {
        encoding: 'utf8',
    });
}
