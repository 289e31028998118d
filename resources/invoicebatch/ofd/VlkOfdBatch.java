import java.io.BufferedOutputStream;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardOpenOption;
import java.util.Base64;
import java.util.Collections;
import java.util.List;
import java.util.concurrent.CompletionService;
import java.util.concurrent.ExecutorCompletionService;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

import invoicebatch.ofd.OFDReader;
import invoicebatch.ofd.PDFExporter;

/** Converts the OFD documents of one manifest to PDF, a few at a time. */
public final class VlkOfdBatch {
    private VlkOfdBatch() {}

    public static void main(String[] arguments) throws Exception {
        if (arguments.length != 2)
            throw new IllegalArgumentException("Expected job and parallelism");
        System.setProperty("javax.xml.accessExternalDTD", "");
        System.setProperty("javax.xml.accessExternalSchema", "");
        System.setProperty("javax.xml.accessExternalStylesheet", "");
        List<String> lines = Files.readAllLines(Paths.get(arguments[0]), StandardCharsets.US_ASCII);
        if (lines.isEmpty() || lines.size() > 100)
            throw new IllegalArgumentException("Invalid job count");
        int parallelism = Math.min(4, Math.min(Runtime.getRuntime().availableProcessors(), Integer.parseInt(arguments[1])));
        ExecutorService pool = Executors.newFixedThreadPool(Math.max(1, Math.min(lines.size(), parallelism)));
        try {
            CompletionService<Integer> done = new ExecutorCompletionService<>(pool);
            for (int i = 0; i < lines.size(); ++i) {
                String[] parts = lines.get(i).split("\t", -1);
                if (parts.length != 2)
                    throw new IllegalArgumentException("Invalid job");
                Path source = Paths.get(new String(Base64.getDecoder().decode(parts[0]), StandardCharsets.UTF_8));
                Path target = Paths.get(new String(Base64.getDecoder().decode(parts[1]), StandardCharsets.UTF_8));
                final int index = i;
                done.submit(() -> convert(index, source, target));
            }
            for (int i = 0; i < lines.size(); ++i) {
                int result = done.take().get();
                if (result >= 0) {
                    System.out.println("{\"done\":" + result + "}");
                    System.out.flush();
                } else {
                    System.out.println("{\"failed\":" + (-result - 1) + "}");
                    System.out.flush();
                    throw new IllegalStateException("Conversion failed");
                }
            }
        } finally {
            pool.shutdownNow();
        }
    }

    private static int convert(int index, Path source, Path target) {
        try {
            if (!Files.isRegularFile(source) || Files.exists(target))
                throw new IllegalArgumentException("Invalid paths");
            OFDReader reader = new OFDReader(source);
            OutputStream stream = null;
            PDFExporter exporter = null;
            try {
                stream = new BufferedOutputStream(Files.newOutputStream(target, StandardOpenOption.CREATE_NEW,
                                                                        StandardOpenOption.WRITE), 262144);
                exporter = new PDFExporter(reader, stream);
                exporter.export(Collections.emptyList());
            } finally {
                try {
                    if (exporter != null)
                        exporter.close();
                } finally {
                    try {
                        if (stream != null)
                            stream.close();
                    } finally {
                        reader.close();
                    }
                }
            }
            if (!Files.isRegularFile(target) || Files.size(target) == 0)
                throw new IllegalStateException("Empty output");
            return index;
        } catch (Exception failure) {
            return -index - 1;
        }
    }
}
